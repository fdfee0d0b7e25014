// The package's own animations, drawn by the engine, keep what the game takes for granted about them.
#include <fmt/core.h>

#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Pixels of the window that are not the black behind everything.
int litPixels() {
    const Screenshot shot = Rig::screenshot();
    int lit = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); i += 4) {
        lit += shot.pixels[i] != 0 || shot.pixels[i + 1] != 0 || shot.pixels[i + 2] != 0;
    }
    return lit;
}

class PackagedAnimations : public EngineTest {
protected:
    // A file's skeleton has the file's name, and the sheets that it names are loaded with it.
    Skeleton* add(std::string_view file, Vec2 place) {
        skeletons().addFile(fmt::format("{}.xml", file));
        Skeleton* skeleton = scene->addChild(Skeleton::create(file.substr(file.rfind('/') + 1)));
        skeleton->setPosition(place);
        return skeleton;
    }
};

// The game plays these and leaves them where they are, so their last pose must show nothing.
TEST_F(PackagedAnimations, ThoseThatAreNeverHiddenEndOnAnEmptyFrame) {
    struct Case {
        const char* file;
        const char* movement;
        float x;  // the art of some lies well right of their origin
    };
    // clang-format off
    const Case kCases[] = {
        {"textEffect/baozou",         "stand",  320},
        {"textEffect/wudihudun",      "stand",  320},
        {"textEffect/bisha",          "stand",  320},
        {"textEffect/huolitisheng",   "stand",  320},
        {"textEffect/jinggao",        "stand",  280},
        {"textEffect/shengminghuifu", "stand",  320},
        {"textEffect/piaowenzi",      "stand",   80},
        {"effect/baozhalizi",         "baozha", 320},
        {"effect/zishuijingman",      "stand",  320},
    };
    // clang-format on
    for (const Case& animation : kCases) {
        scene->removeAllChildren();
        Skeleton* skeleton = add(animation.file, {animation.x, 480});
        skeleton->play(animation.movement);
        int mostLit = 0;
        for (int steps = 0; skeleton->getProgress() < 1 && steps < 600; ++steps) {
            step();
            if (steps % 4 == 0) mostLit = std::max(mostLit, litPixels());
        }
        EXPECT_EQ(skeleton->getProgress(), 1) << animation.file;
        EXPECT_GT(mostLit, 2000) << animation.file;
        wait(0.5);
        EXPECT_EQ(litPixels(), 0) << animation.file;
    }
}

TEST_F(PackagedAnimations, TheResultBannersOpeningEndsOnTheScreenThoughItIsPlacedOffIt) {
    Skeleton* banner = add("animations/zdjs", {-160, 1020});
    banner->setSpeedScale(0.25f);
    banner->play(1);
    EXPECT_EQ(banner->getMovementName(), "zdks");
    ASSERT_TRUE(until([&] { return banner->getProgress() == 1; }, 3));
    const int shown = litPixels();
    EXPECT_GT(shown, 640 * 100);
    banner->setPosition(banner->getPosition() + Vec2(-640, 960));  // where all of it lies off the screen
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(PackagedAnimations, AChestOpensOnceAtIndexOneBetweenItsTwoLoops) {
    Skeleton* chest = add("animations/tuhaojinlibao", {320, 480});
    chest->setSpeedScale(0.5f);
    for (const char* loop : {"chaozhi-close", "chaozhi-tubiao"}) {
        chest->play(loop);
        EXPECT_EQ(chest->getMovementName(), loop);
        wait(5);
        EXPECT_LT(chest->getProgress(), 1) << loop;
        EXPECT_GT(litPixels(), 2000) << loop;
    }
    chest->play(1);
    EXPECT_TRUE(until([&] { return chest->getProgress() == 1; }, 3));
    EXPECT_GT(litPixels(), 2000);  // it stays open
}

}  // namespace
