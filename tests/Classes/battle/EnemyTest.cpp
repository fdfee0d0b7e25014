// Enemies, their fire patterns and flight paths, and the boss.
#include "BattleTest.h"
#include "battle/Boss.h"
#include "battle/BulletLauncher.h"
#include "battle/OrbitManager.h"
#include "data/ParamManager.h"

using namespace engine;
using namespace testing;

namespace {

// The tests share the battle that SetUp starts, and step it by hand, so each check states how far
// the flight or burst must be after a given time.
class Enemies : public BattleTest {
protected:
    void SetUp() override { playEmpty(); }

    // The cast is unchecked, so the id must be one whose enemy is a Boss, as 36 is.
    static Boss* sendBoss(int enemyId) {
        EnemyBase* boss = EnemyController::showCaseEnemy(EntityType::LastEnemy, enemyId);
        OrbitManager::initLastPlaneOrbit(4, 6, 0, boss);
        plane().setIsProtect(true);
        return static_cast<Boss*>(boss);
    }
};

// The position of a row in the table is the pattern's id, so rows must keep the order of the
// launcher parameters.
TEST_F(Enemies, EachPatternFiresItsBurst) {
    struct Burst {
        long bullets;
        Vec2 lastOffset;
        float lastRotation;
    };
    // clang-format off
    const std::array<Burst, 16> bursts{{
        { 3, {  0,   0},  180}, { 3, {  0,   0}, 160}, { 1, {  0,   0},  -135}, { 4, {-60, -10},  180},
        {16, {  0, -20},  120}, {18, {  0,   0}, -120}, {12, {  0, -20},  150}, { 9, {  0, -20},  150},
        { 8, {-60, -20},  180}, {12, { 50, -20}, 160}, {40, {  0, -20}, 112.5f}, {56, {-30, -20},  150},
        {72, {  0,   0}, -170}, {28, {  0,   0}, 180}, {96, {-10,   0},  -160}, { 1, {  0,   0},    0},
    }};
    // clang-format on
    field().setIsStart(false);  // no pass: the shots stay where they were fired
    // The index moves on inside the create call below, so whatever needs the current pattern, like
    // the trace and the parameter row, has to come before it.
    for (int pattern = 0; const Burst& burst : bursts) {
        SCOPED_TRACE(pattern);
        // One volley goes at once; n volleys take n intervals, the first coming one interval after the launch.
        const _LauncherInfo& row = *ParamManager::getLauncherParam(pattern);
        // Three shots at 0.2 s would take 3 * 0.2 * 60 = 36 steps. Rounding matters, since
        // truncating a product just under 36 would give 35.
        const int burstSteps = row.shots == 1 ? 0 : static_cast<int>(std::lround(row.shots * row.interval * 60));
        EnemyBase* enemy = addEnemy(0, plane().getFightPosition() + Vec2(300, 300));
        BulletLauncher* launcher = enemy->addChild(BulletLauncher::create(pattern++, 0));
        EXPECT_FALSE(launcher->isLaunchEnd());
        launcher->launch();
        int stepsTaken = 0;
        // The bound stops a launcher that never ends: with 36 expected steps the loop gives up at
        // 37, and the next check fails instead of hanging.
        for (; !launcher->isLaunchEnd() && stepsTaken <= burstSteps; ++stepsTaken) step();
        ASSERT_EQ(stepsTaken, burstSteps);
        // Asserted rather than expected, because the last shot is read next and an empty list has
        // none.
        ASSERT_EQ(std::ssize(shots()), burst.bullets);
        const Bullet& last = *shots().back();
        EXPECT_THAT(last.getPosition() - enemy->getPosition(), IsAt(burst.lastOffset.x, burst.lastOffset.y));
        EXPECT_NEAR(last.getRotation(), burst.lastRotation, 0.01);
        for (const Bullet* shot : shots()) {
            // A shot without motion has no direction, and normalizing a zero vector would divide
            // by zero.
            if (shot->getVector() == Vec2()) continue;
            // Between unit vectors, a distance of 0.01 is an angle of about 0.57 degrees.
            EXPECT_LT(glm::distance(glm::normalize(shot->getVector()), directionOf(shot->getRotation())), 0.01);
        }
        EXPECT_FALSE(enemy->hasActionWithTag(ActionTag::Sway));
        // The list of shots outlives the pass, so leftovers would be counted in the next pattern's
        // burst.
        BulletController::eraseAll();
    }
}

TEST_F(Enemies, ANormalEnemyFollowsItsCurveAcrossTheField) {
    EXPECT_NEAR(OrbitManager::getPositionByX(0, 0).y, 95.45, 0.02);
    EXPECT_NEAR(OrbitManager::getPositionByX(2, 0).y, 327.97, 0.02);
    EXPECT_NEAR(OrbitManager::getPositionByX(6, 320).y, 479.85, 0.02);
    plane().setPosition({0, -2000});
    for (int orbit = 0; orbit <= 10; ++orbit) {
        for (const int direction : {0, 3}) {
            SCOPED_TRACE(orbit);
            EnemyBase* enemy = EnemyController::showCaseEnemy(EntityType::NormalEnemy, 0);
            OrbitManager::initNormalPlaneOrbit(orbit, direction, 2, enemy);
            enemy->setOrbitId(orbit);
            enemy->setOrbitDirection(direction);
            EXPECT_EQ(enemy->getPosition().x, direction == 0 ? -560 : 560);
            ASSERT_TRUE(until([&] { return std::abs(enemy->getPosition().x) < 5; }, 5));
            // A step rarely lands on x = 0, so the curve is evaluated at the enemy's own x.
            EXPECT_NEAR(enemy->getPosition().y, OrbitManager::getPositionByX(orbit, enemy->getPosition().x).y, 8);
            ASSERT_TRUE(until([&] { return !enemy->getParent(); }, 5));
        }
    }
}

TEST_F(Enemies, ALastEnemyReachesItsSlotInEveryStyleAndIsWholeAgainAfterItsFall) {
    EnemyBase* previous = nullptr;
    for (int style = 0; style <= 4; ++style) {
        EnemyBase* enemy = EnemyController::showCaseEnemy(EntityType::LastEnemy, 9);
        // The first pass has nothing to reuse and compares the enemy with itself; later passes
        // must get the fallen one back, which makes the checks of scale, rotation and health below
        // prove its reset.
        EXPECT_EQ(enemy, previous ? previous : enemy);
        OrbitManager::initLastPlaneOrbit(style, 1, 2, enemy);
        wait(1.4);
        EXPECT_FALSE(enemy->getIsExist());
        wait(0.6);
        EXPECT_THAT(enemy->getPosition(), IsAt(180, 360));
        EXPECT_THAT(Vec2(enemy->getScale(), enemy->getRotation()), IsAt(1, 0));
        EXPECT_EQ(enemy->getHp(), 3000);
        EXPECT_TRUE(enemy->hurt(3000));
        EXPECT_THAT(EnemyController::_lastEnemies, IsEmpty());
        // Gives the fall time to end, so that the next pass can be handed the same enemy.
        wait(2.1);
        previous = enemy;
    }
    EXPECT_EQ(hud().getScore(), 5 * 300);
    // The id is the same but the type differs, so the fallen last enemy must not be handed out.
    EXPECT_NE(EnemyController::showCaseEnemy(EntityType::NormalEnemy, 9), previous);
}

TEST_F(Enemies, ABossFightsTwoPhasesAndBreaksUp) {
    Boss* boss = sendBoss(36);
    EXPECT_TRUE(hud().getBossHpBg()->isVisible());
    wait(4.4);
    EXPECT_FALSE(boss->getIsExist());
    wait(1.1);
    EXPECT_GT(countShots(EntityType::EnemyBullet), 0);
    boss->hurt(15000);
    // 15000 takes a quarter, so the first bar stands for 60000; the 45000 below empties it and the
    // second phase begins with 90000.
    EXPECT_EQ(hud().getFirstBossHpBar()->getPercent(), 75);

    plane().setEnableShoot(true);
    boss->hurt(45000);
    EXPECT_EQ(boss->getHp(), 90000);
    EXPECT_EQ(hud().getFirstBossHpBar()->getPercent(), 0);
    EXPECT_EQ(hud().getSecBossHpBar()->getPercent(), 100);
    step();
    // Clears what was fired before, so any shot found 1.7 s later would be new.
    BulletController::eraseAll();
    wait(1.7);
    EXPECT_THAT(shots(), IsEmpty());
    EXPECT_TRUE(until([] { return std::ranges::any_of(shots(), &Bullet::isLaser); }, 9));

    plane().setEnableShoot(false);
    takeSounds();
    boss->hurt(90000);
    // Checked before any step, so the items must be dropped within the fatal hit itself.
    EXPECT_THAT(ItemController::_items, SizeIs(60));
    EXPECT_FALSE(hud().getBossHpBg()->isVisible());
    wait(3.1);
    EXPECT_EQ(timesPlayed("explodeEffect.ogg"), 12);
    EXPECT_THAT(EnemyController::_showLastEnemies, IsEmpty());
    EXPECT_EQ(hud().getScore(), 1000);
}

TEST_F(Enemies, ABossChasesThePlaneAndComesBackFromBeyondTheField) {
    Boss* boss = sendBoss(36);
    plane().setPosition({-250, -300});
    wait(12);
    EXPECT_LT(boss->getPosition().x, -50);
    boss->setPosition({520, 260});
    EXPECT_TRUE(until([&] { return boss->getPosition().x < 300; }, 20));
    // Being placed outside must not have removed the boss from the list.
    EXPECT_THAT(EnemyController::_lastEnemies, ElementsAre(boss));
}

TEST_F(Enemies, ABossCrystalThatIsDrawnInWhileHiddenShows) {
    addEnemy(36, {0, 0}, EntityType::LastEnemy)->ejectItem(ItemKind::PurpleCrystal);
    addEnemy(36, {0, 400}, EntityType::LastEnemy)->ejectItem(ItemKind::PurpleCrystal);
    steps(3);
    // Items are listed in the order they were ejected: the first comes from the enemy at height 0,
    // the second from the one at 400.
    EXPECT_TRUE(ItemController::_items[0]->isVisible());
    EXPECT_FALSE(ItemController::_items[1]->isVisible());
}

}  // namespace
