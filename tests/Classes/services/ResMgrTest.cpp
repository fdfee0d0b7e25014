/*
 * Writes a small string table into the test's asset folder before each test, then reads it through
 * ResMgr as plain text and as runs of a RichText.
 */
#include "services/ResMgr.h"

#include <fstream>

#include "engine/text/RichText.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;

class ResMgrTest : public EngineTest {
protected:
    void SetUp() override {
        std::filesystem::create_directory(assets.path() / "fonts");
        // The raw literal keeps \n as a backslash and a letter, so a real line break in a result
        // was made by getString.
        std::ofstream(assets.path() / "fonts/strings.xml") << R"(<plist><dict>
            <key>plain</key><string>one\ntwo\n</string>
            <key>rich</key><array>
                <array><string>as\nis</string></array>
                <array><string>gold</string><string>255200010</string></array>
                <array><string>navy</string><string>000000090</string></array>
            </array></dict></plist>)";
    }
};

TEST_F(ResMgrTest, APlainTextGetsItsLineBreaks) {
    EXPECT_EQ(ResMgr::getInstance()->getString("plain"), "one\ntwo\n");
    EXPECT_EQ(ResMgr::getInstance()->getString("rich"), "");
    EXPECT_EQ(ResMgr::getInstance()->getString("absent"), "");
    // An array is reported as missing just like an absent key.
    EXPECT_THAT(missingAssets(), ElementsAre("absent", "rich"));
}

TEST_F(ResMgrTest, ARichTextGetsARunForEachEntry) {
    RichText* text = RichText::create();
    for (const char* key : {"plain", "rich", "absent"}) ResMgr::getInstance()->getRichText(text, key, 1, 2, 259, 20);
    // The first entry names no colour and takes the caller's, where 259 wraps to 3 in a byte. The
    // others are read three digits at a time, so 255200010 gives 255, 200, 10.
    EXPECT_THAT(text->getElements(), ElementsAre(FieldsAre(0, Color{1, 2, 3}, 255, "as\\nis", "", 20),
                                                 FieldsAre(1, Color{255, 200, 10}, 255, "gold", "", 20),
                                                 FieldsAre(2, Color{0, 0, 90}, 255, "navy", "", 20)));
}
