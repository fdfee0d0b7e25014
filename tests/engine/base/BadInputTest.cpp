/*
 * Feeds cut, malformed, empty and deeply nested files to the property list, JSON, sheet and
 * picture readers, whatever kind each file is. The first two and the sprite must come back with
 * nothing, and each bad name may stand in the captured error output a single time, however many
 * readers asked for it.
 */
#include "engine/base/Value.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using BadInput = EngineTest;

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST_F(BadInput, GivesNothingAndIsLoggedOnceByName) {
    const std::pair<std::string, std::string> files[] = {
        {"cut.plist", "<plist><dict><key>a</key>"},
        {"odd.plist", "<plist><dict><key>a</key></dict></plist>"},
        {"deep.plist", "<plist>" + repeated("<array>", 100000) + repeated("</array>", 100000) + "</plist>"},
        {"deep.json", repeated("[", 100000) + repeated("]", 100000)},
        {"empty.png", ""},
        {"cut.png", readAsset("ui/guide.png").value().substr(0, 100)},
        {"text.pvr.ccz", "not compressed"},
    };
    for (const auto& [name, bytes] : files) assets.write(name, bytes);
    testing::internal::CaptureStderr();
    // The second round asks for the same names again, so a failure logged at each try would show
    // up twice.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, bytes] : files) {
            EXPECT_TRUE(readPropertyList(name).isNull() && readJson(name).isNull()) << name;
            frames().addSheet(name);
            EXPECT_FALSE(scene->addChild(Sprite::create(name))->getPicture()) << name;
        }
        EXPECT_FALSE(findPicture("absent.png"));
    }
    screenshot();
    const std::string log = testing::internal::GetCapturedStderr();
    // The one more is absent.png, which was never written.
    EXPECT_EQ(missingAssets().size(), std::size(files) + 1);
    for (const std::string& name : missingAssets()) {
        EXPECT_NE(log.find(name), std::string::npos);
        // First and last find agree when the name occurs once. They would also agree on npos,
        // hence the check before.
        EXPECT_EQ(log.find(name), log.rfind(name));
    }
}

}  // namespace
