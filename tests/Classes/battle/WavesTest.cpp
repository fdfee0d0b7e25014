// The wave director in both modes, the obstacle waves, and whole battles flown by the pilot.
#include "BattleTest.h"
#include "battle/ObstacleLauncher.h"
#include "engine/model/ModelCache.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace testing;

namespace {

using Waves = BattleTest;

// Planet rows leave a gap that holds two enemies of id 3 but only one of id 10, which is a size
// larger. Rows made of enemies show the same from the other side: six of id 1, but five of id 10,
// since the gap takes up more of the row.
TEST_F(Waves, ARowLeavesAGapOfTheRightWidth) {
    using Type = ObstacleLauncher::Type;
    playEmpty();
    struct Row {
        Type type;
        int enemyId;
        std::size_t planets, enemies;
    };
    for (const Row& row : {Row{Type::PlanetRows, -1, 5, 0},
                           {Type::PlanetRows, 3, 5, 2},
                           {Type::PlanetRows, 10, 5, 1},
                           {Type::EnemyRows, 1, 0, 6},
                           {Type::EnemyRows, 10, 0, 5}}) {
        const _ObstacleWaveInfo wave{0, 1, -1, -1, row.enemyId, 0, 400, 450};
        ObstacleLauncher::create(row.type, &wave)->startLaunch();
        EXPECT_THAT(ObstacleController::_obstacles, SizeIs(row.planets));
        EXPECT_THAT(EnemyController::_showNorEnemies, SizeIs(row.enemies));
        // Both lists are static and outlive the launcher, so they are emptied before the next row
        // is counted.
        ObstacleController::clear();
        EnemyController::clear();
    }
}

TEST_F(Waves, AMeteorShowerTalksWarnsAndHoldsBackTheEnemies) {
    play(1);
    plane().setIsProtect(true);
    ASSERT_TRUE(until("Storylayer", 0.1));
    wait(3.6);
    // Uses at() so that a shower that has not come yet throws instead of reading past the end.
    const Obstacle* meteor = ObstacleController::_obstacles.at(0);
    wait(1.3);
    EXPECT_TRUE(meteor->getTipLine()->isVisible());
    EXPECT_EQ(meteor->getPosition().y, 630);
    wait(0.6);
    EXPECT_FALSE(meteor->getTipLine()->isVisible());
    // The meteor hangs at 630 until its warning line goes, then falls at 700 units per second.
    // About half a second of the last wait is fall, which gives 280; the tolerance of 15 covers
    // roughly 0.02 s of timing.
    EXPECT_NEAR(meteor->getPosition().y, 630 - 0.5 * 700, 15);
    ASSERT_TRUE(until([] { return ObstacleController::_obstacles.empty(); }, 10));
    // The first wave follows about two seconds after the last meteor is gone: not yet at 1.9 s,
    // but by 2.1 s.
    wait(1.9);
    EXPECT_EQ(field().getCurNormalWave(), 0);
    wait(0.2);
    EXPECT_EQ(field().getCurNormalWave(), 1);
}

TEST_F(Waves, TheBossWaitsForAnEmptyFieldAndItsMeteorsAndTheWinForTheFlyOut) {
    giveEveryUpgrade();
    setPilot(true);
    play(7, 3);
    ASSERT_TRUE(until([] { return !ObstacleController::_obstacles.empty(); }, 600));
    // The boss's meteors come only after the last normal wave, with no enemy left on the field.
    EXPECT_EQ(field().getCurNormalWave(), field().getSceneInfo()->norWaveCount);
    EXPECT_EQ(find<EnemyBase>(), nullptr);
    ASSERT_TRUE(until([] { return hud().getBossHpBg()->isVisible(); }, 60));
    EXPECT_THAT(ObstacleController::_obstacles, IsEmpty());
    // The guns are still held back almost four seconds after the boss's health bar appears.
    wait(3.9);
    EXPECT_FALSE(plane().getEnableShoot());

    ASSERT_TRUE(until([] { return plane().getIsEndControl(); }, 600));
    const Vec2 last = plane().getPosition();
    // Control has been taken from the player, so this drag must leave the plane where it is. It
    // flies out to (0, 680) within 3.7 s, and only then may the score layer come.
    drag({320, 480}, {420, 480});
    wait(1.7);
    EXPECT_EQ(plane().getPosition(), last);
    wait(2);
    EXPECT_THAT(plane().getPosition(), IsAt(0, 680));
    EXPECT_FALSE(find("ScoreLayer"));
    EXPECT_TRUE(until("ScoreLayer", 0.2));
}

TEST_F(Waves, AnExpeditionCountsDistanceAndDropsObstaclesAtItsMarks) {
    play(kExpedition);
    plane().setIsProtect(true);
    // Gives the score at the moment an obstacle of that kind is on the field, or -1 if none comes
    // within 20 seconds.
    const auto distanceWhen = [this](ObstacleKind kind) {
        const auto hasCome = [=] {
            return std::ranges::count(ObstacleController::_obstacles, kind, &Obstacle::getObstacleId) > 0;
        };
        return until(hasCome, 20) ? hud().getScore() : -1;
    };
    wait(4.02);
    EXPECT_EQ(hud().getScore(), 75);
    EXPECT_EQ(distanceWhen(ObstacleKind::Planet), 100);
    EXPECT_EQ(distanceWhen(ObstacleKind::Meteor), 150);
    // The check above asks only whether a meteor is present, so the shower of 150 must leave first
    // or it would be taken for the one at 350.
    wait(7);
    EXPECT_EQ(distanceWhen(ObstacleKind::Meteor), 350);
    // The score is slightly past the mark here, while the label announcing 500 is still on screen.
    ASSERT_TRUE(until([] { return hud().getScore() > 505; }, 10));
    const auto saysMilestone = [](Node* node) {
        const auto* label = dynamic_cast<Label*>(node);
        return label && label->getText() == "500";
    };
    EXPECT_TRUE(std::ranges::any_of(visibleNodes(), saysMilestone));
    EXPECT_EQ(countShots(EntityType::EnemyBullet), 0);
}

TEST_F(Waves, ASprintRamsEnemiesUnharmedForSixSeconds) {
    set(saved::kSprint, true);
    play(kExpedition);
    EnemyBase* enemy = addEnemy(9, {0, 50});
    // A single step is enough for the sprinting plane to destroy the enemy in its way.
    step();
    EXPECT_FALSE(enemy->getIsAlive());
    ASSERT_TRUE(until([] { return !plane().getIsSprint(); }, 6.1));
    EXPECT_NEAR(hud().getScore(), 400, 2);
    EXPECT_EQ(plane().getHp(), 1000);
    EXPECT_TRUE(plane().getEnableShoot());
}

TEST_F(Waves, ThePilotFliesAnExpeditionAndGivingUpRecordsNoWin) {
    giveEveryUpgrade();
    setPilot(true);
    play(kExpedition, 1);
    EXPECT_TRUE(until([] { return hud().getScore() > 2000; }, 200));
    // With nobody steering, the battle has to end by itself. It is reported as one failed level
    // and adds nothing to the finished count.
    setPilot(false);
    ASSERT_TRUE(until("ScoreLayer", 300));
    EXPECT_THAT(textsSentTo("failLevel"), ElementsAre("0 - 0"));
    EXPECT_EQ(setting(saved::kFinishedCount), 0);
}

// The director's last band starts at 25000.
TEST_F(Waves, ThePilotFliesAnExpeditionIntoItsLastBandWithoutAStall) {
    giveEveryUpgrade();
    // Spare revives, so that a few deaths don't end the flight before the last band.
    give(item::kReviveCount, 20);
    setPilot(true);
    play(kExpedition, 3);
    // The distance never stands still for long, and enemies keep coming all the way.
    int looks = 0, looksAtEnemies = 0;
    // Each round needs more than 50 units of progress within 20 seconds, measured from where the
    // previous round ended.
    for (float reached = 0; reached < 27000; reached = field().getcurDist()) {
        ASSERT_TRUE(until([&] { return field().getcurDist() > reached + 50; }, 20)) << "stalled at " << reached;
        if (reached < 25000) continue;
        ++looks;
        looksAtEnemies += !EnemyController::_normalEnemies.empty();
    }
    // Short gaps between waves are allowed: with 39 looks, at least 30 must find an enemy.
    EXPECT_GT(looksAtEnemies, looks * 3 / 4);
    EXPECT_TRUE(Player::getInstance());
}

class EveryStage : public BattleTest, public WithParamInterface<int> {};

TEST_P(EveryStage, IsWonByThePilot) {
    const int stage = GetParam();
    // Stage 0 has a boss too, besides 3, 7, 11 and so on, but it is left out of the finished boss
    // count checked below.
    const bool hasBoss = stage == 0 || stage % 4 == 3;
    giveEveryUpgrade();
    setPilot(true);
    play(stage, stage / 12);
    // Read after play() has returned, so models loaded with the scene don't count and only reads
    // during the battle do.
    const int strikes = store::balance(item::kStrikeCharge), modelsRead = models().filesRead();
    // The player instance disappears when the battle is over, which serves as the signal for the
    // end.
    ASSERT_TRUE(until([] { return !Player::getInstance(); }, 1500));
    EXPECT_EQ(models().filesRead(), modelsRead) << "a model was read during the battle";
    EXPECT_TRUE(find("ScoreLayer"));
    EXPECT_EQ(timesPlayed("boss_change.ogg"), hasBoss);
    EXPECT_GE(store::balance(item::kStrikeCharge), strikes);
    EXPECT_EQ(setting(saved::kPassId), stage + 1);
    EXPECT_EQ(setting(saved::kFinishedCount), 1);
    EXPECT_EQ(setting(saved::kFinishedBossCount), stage % 4 == 3);
    EXPECT_THAT(textsSentTo("finishLevel"), ElementsAre(LoadingScene::_strSceneId));

    // The HUD outlives the plane.
    hud().resumeGame();
    field().doSkillProtect();
    // Gives anything the shield call has scheduled time to run without a plane.
    wait(1);
}

// Range leaves out its end, so the last stage flown is kStageCount - 1.
INSTANTIATE_TEST_SUITE_P(, EveryStage, Range(0, kStageCount));

}  // namespace
