/*
 * Checks when the player's progress reaches the save file and what comes back from it after a
 * reopen. Most setters change only memory until saveUserData, while some values are stored at
 * once.
 */
#include <gmock/gmock.h>

#include "support/SavedGameTest.h"

using engine::saveFile;
using engine::Setting;
using testing::Pair;
using UserDataManagerTest = SavedGameTest;

TEST_F(UserDataManagerTest, ASaveWritesOnlyWhatChanged) {
    user->setPhysical(3);
    user->setPhysical(10);
    user->setPassId(7);
    user->setPassId(5);
    user->setDistance(-1);
    user->setMissionComplished(1);
    user->setMissionRewardGet(3);
    user->setCanFreedraw(false);
    // Nothing is written before the save. Afterwards three entries appear: the pass id kept 7
    // because it can't go down, and the distance of -1 and the mission reward 3 left no trace.
    EXPECT_THAT(saveFile().contents().settings, testing::IsEmpty());

    user->saveUserData();
    EXPECT_THAT(saveFile().contents().settings,
                testing::ElementsAre(Pair("free_draw", Setting(false)), Pair("mission_2nd_complete", Setting(true)),
                                     Pair("passid", Setting(7))));
}

TEST_F(UserDataManagerTest, ARestartKeepsWhatWasSavedAndDropsTheRest) {
    user->setFinishedCount(4);
    user->setMissionRewardGet(2);
    user->saveUserData();
    // Everything from here on happens after the save. The mission reset and the guide index are
    // lost on reopening, but the free item, the gold and the music switch survive.
    user->resetMissions();
    EXPECT_FALSE(user->getMissionRewardGet(2));
    user->setGuideIdx(9);
    user->setIsFreeItemGet(true, 5);
    user->addGoldCount(70);
    GameConfig::switchMusicOff();

    reopen();
    EXPECT_EQ(user->getFinishedCount(), 4);
    EXPECT_TRUE(user->getMissionRewardGet(2));
    EXPECT_EQ(user->getGuideIdx(), -1);
    EXPECT_TRUE(saveFile().getBool("userdata_key_freeitem_5", false));
    EXPECT_FALSE(user->getIsFreeItemGet(4));
    EXPECT_EQ(user->getGoldCount(), 70);
    EXPECT_FALSE(GameConfig::isMusicOn());
    EXPECT_TRUE(GameConfig::isEffectOn());
}

TEST_F(UserDataManagerTest, StoredIndexesAreBroughtIntoRange) {
    for (const auto& [stored, plane, day, passId] :
         {std::array{-9, 0, 0, 0}, {3, 3, 3, 3}, {7, 3, 7, 7}, {48, 3, 7, 48}, {2147483647, 3, 7, 48}}) {
        // Written straight into the file, past the setters, so the limits must be applied on
        // loading: 0 to 3 for the plane, 0 to 7 for the day and 0 to 48 for the pass id.
        for (const char* key : {"selectPlaneId", "rewardDay", "passid"}) saveFile().set(key, stored);
        reopen();
        EXPECT_EQ(user->getSelectPlaneId(), plane);
        EXPECT_EQ(user->getRewardDay(), day);
        EXPECT_EQ(user->getPassId(), passId);
    }
}
