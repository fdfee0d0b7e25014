/*
 * Plays the title from launch against the clock and checks its logo, sounds and exit. Each wait
 * counts on from the one before, so changing one moves the checks that follow it.
 */
#include "scene/MainMenuScene.h"

#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

using TitleTest = GameTest;

TEST_F(TitleTest, OpensTheLogoToItsTwoCrashesAndThenLightsIt) {
    launch();
    wait(2.9);
    EXPECT_FALSE(find("logo"));
    // Drops the sounds so far, because ElementsAre below accepts exactly one per window.
    takeSounds();
    const Color sky = screenshot().at({480, 710});

    wait(1.3);
    EXPECT_EQ(find<Skeleton>()->getMovementName(), "title_open");
    EXPECT_THAT(takeSounds(), ElementsAre(testing::EndsWith("word_crush.ogg")));
    wait(0.3);
    EXPECT_THAT(takeSounds(), ElementsAre(testing::EndsWith("3D_crush.ogg")));
    wait(10);
    EXPECT_EQ(find<Skeleton>()->getMovementName(), "title_light");
    EXPECT_GT(screenshot().at({480, 710}).r, sky.r + 60) << "the gold letters cover the sky";
}

TEST_F(TitleTest, IsLeftByTheFirstTouchAfterItAsksForOne) {
    beVeteran();
    launch();
    wait(5.3);
    // Comes before touch_start shows, so it must leave the title standing.
    tap({320, 480});
    step();
    EXPECT_TRUE(find("MainMenuScene"));

    ASSERT_TRUE(until("touch_start", 0.3));
    tap({5, 950});
    ASSERT_TRUE(until("MainLayer", 0.1));
    EXPECT_FALSE(find("MainMenuScene"));
}
