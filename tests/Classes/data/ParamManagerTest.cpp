/*
 * Checks the static parameter tables and the lookups that ParamManager builds on them. The table
 * tests guard the ids by which rows refer to each other, and the lookup tests probe values on both
 * sides of each threshold. Only the reward test needs a saved game, since the payout depends on
 * the player's progress.
 */
#include "data/ParamManager.h"

#include <gmock/gmock.h>

#include <span>

#include "data/ParamTables.h"
#include "support/SavedGameTest.h"

using engine::Vec2;
using testing::ElementsAre;
using ParamManagerTest = SavedGameTest;

TEST(ParamTables, EveryRowSitsAtItsIdAndPointsInsideTheOtherTables) {
    const auto expectIndexed = [](const auto& table) {
        // Rows are found by using the id as the index, so a row inserted or moved without
        // renumbering breaks the lookup.
        for (int i = 0; i < std::ssize(table); ++i) EXPECT_EQ(table[i].id, i);
    };
    std::apply([&](const auto&... tables) { (expectIndexed(tables), ...); },
               std::tie(g_arrEnemyInfo, g_arrLauncherInfo, g_arrPlayerPlaneInfo, g_arrPlayerLauncherParam,
                        g_arrSceneInfo, g_arrSceneObstacleInfo, g_arrFormationInfo, g_arrEndlessWaveInfo));

    for (const _EnemyParam& enemy : g_arrEnemyInfo) {
        EXPECT_THAT(enemy.launcherIds, testing::Each(testing::Lt(16))) << enemy.id;
        EXPECT_THAT(enemy.bulletIds, testing::Each(testing::Lt(16))) << enemy.id;
        // The last launcher in use must be number 15 for bosses with an odd id, and for no other
        // enemy.
        const bool endsWithLaser = enemy.launcherIds.at(enemy.launcherCount - 1) == 15;
        EXPECT_EQ(endsWithLaser, ParamManager::isBossId(enemy.id) && enemy.id % 2 == 1) << enemy.id;
    }
    for (const _PlayerLauncherParam& layout : g_arrPlayerLauncherParam) {
        // Only the first gunCount entries are in use. Bullets come in fives per plane starting at
        // 8 and layouts in tens, so layout 21 belongs to plane 2 and may fire bullets 18 to 22.
        for (const int number : std::span(layout.bulletNumbers).first(layout.gunCount)) {
            EXPECT_EQ((number - 8) / 5, layout.id / 10) << "layout " << layout.id << " fires another plane's bullet";
        }
    }
}

TEST(ParamTables, GunsOffTheAxisAreMirroredRightFirst) {
    const _PlayerLauncherParam* layout = ParamManager::getPlayerLauncherParam(21);
    EXPECT_EQ(layout->gunCount, 3);
    // The gun at x 25 is followed by its mirror at -25 with its sideways speed negated, and the
    // gun on the axis appears once. The fourth entry lies beyond gunCount and stays zero.
    EXPECT_THAT(std::span(layout->offsets).first(4), ElementsAre(Vec2(25, 17), Vec2(-25, 17), Vec2(0, 92), Vec2(0)));
    EXPECT_THAT(std::span(layout->velocities).first(3), ElementsAre(Vec2(105, 1195), Vec2(-105, 1195), Vec2(0, 1200)));
    EXPECT_EQ(ParamManager::getPlayerLauncherParam(36)->gunCount, 16);
    for (const int id : {-1, 40, 101}) EXPECT_EQ(ParamManager::getPlayerLauncherParam(id), nullptr);
}

TEST(ParamTables, AnObstacleWaveSitsInTheSlotOfItsKind) {
    // An unused slot is still present, with -1 in its ids and 0 in its last two fields, so the
    // position of a wave tells its kind.
    const auto none = testing::FieldsAre(-1, -1, -1, -1, -1, -1, 0, 0);
    EXPECT_THAT(ParamManager::getObstacleSceneInfo(4)->waves,
                ElementsAre(none, testing::FieldsAre(2, 6, 0, -1, 1, -1, 300, 500), none));
}

TEST(ParamManager, ThresholdsFallOnTheRightSide) {
    using enum EnemySize;
    // Sizes don't simply grow with the id: after the bosses, which end at 59, it starts again at
    // Small, with 66 and 67 as Medium exceptions.
    for (const auto& [id, size] : {std::pair{8, Small},
                                   {9, Medium},
                                   {20, Medium},
                                   {21, Large},
                                   {35, Large},
                                   {36, Boss},
                                   {59, Boss},
                                   {60, Small},
                                   {65, Small},
                                   {66, Medium},
                                   {67, Medium},
                                   {68, Small}}) {
        EXPECT_EQ(ParamManager::getEnemySize(id), size) << id;
    }
    // A threshold belongs to the band it opens: 499.9 still gives -0.5 and 500 gives 0. Distances
    // below zero use the first band, and there is no upper end to the last.
    for (const auto& [distance, hpAdd, attack] : {std::array{-1.f, -0.5f, 1.f},
                                                  {499.9f, -0.5f, 1},
                                                  {500, 0, 1},
                                                  {3000, 3, 4},
                                                  {24999, 7, 8},
                                                  {25000, 9, 10},
                                                  {1e9f, 9, 10}}) {
        EXPECT_EQ(ParamManager::getEnemyHpAddParam(distance), hpAdd) << distance;
        EXPECT_EQ(ParamManager::getEnemyAttAddParam(distance), attack) << distance;
    }
    for (const auto& [wave, ratio] : {std::pair{4, 0.2f}, {5, 0.4f}, {9, 0.4f}, {10, 0.6f}, {14, 0.6f}, {15, 1.f}}) {
        EXPECT_EQ(ParamManager::getShootRatioByWave(wave), ratio) << wave;
    }
    EXPECT_EQ(ParamManager::getMissileLauncherId(0, 2), 201);
    EXPECT_EQ(ParamManager::getMissileLauncherId(3, 3), 208);
    EXPECT_FLOAT_EQ(ParamManager::getBgScale(0), 1.39f);
    EXPECT_FLOAT_EQ(ParamManager::getBgScale(4), 1.39f * 1.3f);
    EXPECT_EQ(ParamManager::getBgYSpeedRatio(5), 0);
    EXPECT_STREQ(ParamManager::getWingManFileName(4), "");
}

TEST_F(ParamManagerTest, OnlyAFirstClearingPays) {
    // The pass id is the first stage not yet cleared. With 6, stage 5 has been paid already, while
    // 6 and 7 still earn their reward.
    user->setPassId(6);
    EXPECT_EQ(ParamManager::getPassRewardGold(5), 0);
    EXPECT_EQ(ParamManager::getPassRewardGold(6), 100);
    EXPECT_EQ(ParamManager::getPassRewardGold(7), 200);
}
