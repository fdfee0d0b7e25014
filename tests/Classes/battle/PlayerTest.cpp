// The plane: its controls, weapons, pickups, skills and revives.
#include "BattleTest.h"
#include "battle/GunRules.h"
#include "data/ParamManager.h"
#include "engine/model/Model.h"
#include "engine/text/Label.h"
#include "services/GameMenuItem.h"

using namespace engine;
using namespace testing;

namespace {

using ThePlane = BattleTest;

// Guns are counted from 0, so 7 and 8 swing while gun 6 keeps its table velocity. The first two
// rows show the pair swapping signs, from -454 and 454 at volley 0 to 454 and -454 at volley 7.
// Volley 14 is back at the speeds of volley 0. At volley 8 the pair is 391 and -326, so neither
// speed is simply the other negated.
TEST(GunRules, TheLastTwoGunsOfASweepingLayoutMirrorEachOther) {
    const _PlayerLauncherParam& layout = *ParamManager::getPlayerLauncherParam(6);
    for (const auto& [volley, left, right] :
         {std::tuple{0, -454, 454}, {7, 454, -454}, {8, 391, -326}, {14, -454, 454}}) {
        EXPECT_EQ(gunVelocity(layout, 7, volley).x, left);
        EXPECT_EQ(gunVelocity(layout, 8, volley).x, right);
        EXPECT_EQ(gunVelocity(layout, 6, volley), layout.velocities[6]);
    }
}

// The plane moves by the finger's offset, not to the finger: 10 right and 20 up takes it from (0,
// -200) to (10, -180). The last move would carry it far past the edge, so it stops at the box
// corner (300, -380). A step of 25 is too short for a barrel roll, one of 495 is enough.
TEST_F(ThePlane, FollowsADragWithinItsBoxAndRolls) {
    playEmpty();
    down({100, 500});
    move({110, 520});
    EXPECT_THAT(plane().getPosition(), IsAt(10, -180));
    EXPECT_NEAR(plane().getModel()->getRotation3D().y, 13.57, 0.01);
    move({135, 520});
    EXPECT_FALSE(plane().getModel()->hasActionWithTag(ActionTag::BarrelRoll));
    move({630, 10});
    EXPECT_TRUE(plane().getModel()->hasActionWithTag(ActionTag::BarrelRoll));
    EXPECT_THAT(plane().getPosition(), IsAt(300, -380));
    EXPECT_NEAR(field().getFightLayer()->getPosition().x, -90, 0.01);
}

TEST_F(ThePlane, ADoubleTapStrikesButNotTwoSlowTapsOrDuringAStrike) {
    playEmpty();
    // Starting from two charges, taps 0.32 s apart spend nothing and taps 0.2 s apart spend one.
    // The third pair is just as quick but lands while that strike still runs, so one charge stays.
    for (const auto& [pause, charges] : {std::pair{0.32, 2}, {0.2, 1}, {0.2, 1}}) {
        tap({320, 480});
        wait(pause);
        tap({320, 480});
        // Longer than the slow pause above, so the last tap of one round can't pair with the first
        // of the next.
        wait(0.5);
        EXPECT_EQ(store::balance(item::kStrikeCharge), charges);
    }
}

TEST_F(ThePlane, DamageGrowsWithThePlanesLevelAndTheWingSkill) {
    give(item::kPlane1Level, 10);
    give(item::kWingPlaneLevel, 2);
    playEmpty();
    const float growth = ParamManager::getPlayerPlaneInfo(0)->attackGrowth;
    // Bullet 8 goes from 100 to 150, while bullet 9 takes ten steps of the plane's attackGrowth on
    // its base of 65.
    EXPECT_FLOAT_EQ(addPlayerShot({}, EntityType::PlayerBullet, 8)->getDamage(), 100 * 1.5f);
    EXPECT_FLOAT_EQ(addPlayerShot({}, EntityType::PlayerBullet, 9)->getDamage(), 65 * (1 + 10 * growth));
    EXPECT_FLOAT_EQ(plane().getHp(), 1500);
    EXPECT_EQ(countNodes("Wingman"), 2);
    // Six is the total, with the two wingmen already flying counted in.
    plane().updateWingman(false, 0, 5);
    EXPECT_EQ(countNodes("Wingman"), 6);
}

TEST_F(ThePlane, AFullCrystalBarFiresEightBursts) {
    set(saved::kVip, true);
    playEmpty();
    plane().setEnableShoot(true);
    // Each purple crystal adds 3 percent, so 33 of them stop just short of full and the green one
    // tips the bar over. The bar empties on that pickup, while the bursts follow over the next
    // seconds and are counted by their sound.
    for (int i = 0; i < 33; ++i) plane().doGetItem(ItemKind::PurpleCrystal);
    EXPECT_NEAR(hud().getCrystalView()->getPercent(), 99, 0.01);
    plane().doGetItem(ItemKind::GreenCrystal);
    EXPECT_EQ(hud().getCrystalView()->getPercent(), 0);
    wait(4);
    EXPECT_EQ(timesPlayed("max_crystal.ogg"), 8);
}

TEST_F(ThePlane, FirePowerBecomesFrenzyAtTheTopLevelWhichRunsDownOnlyWhileItFires) {
    give(item::kBulletLevel, 4);
    playEmpty();
    // Frenzy is recognised by bullets with id 19 still in flight, so it can show slightly longer
    // than the gun fires them.
    const auto isInFrenzy = [] { return std::ranges::count(shots(), 19, &Bullet::getBulletId) > 0; };
    plane().doGetItem(ItemKind::FirePower);
    EXPECT_EQ(plane().getCurFireLv(), 5);
    plane().doGetItem(ItemKind::FirePower);
    // Five idle seconds would use up the frenzy if its clock ran without firing; instead it is
    // still there after 3.9 s of fire and gone after 5.1 s.
    wait(5);
    plane().setEnableShoot(true);
    wait(3.9);
    EXPECT_TRUE(isInFrenzy());
    wait(1.2);
    EXPECT_FALSE(isInFrenzy());

    plane().doGetItem(ItemKind::Frenzy);  // while it is still folding back
    wait(3.5);
    EXPECT_FLOAT_EQ(static_cast<Model*>(plane().getModel())->getClipTime(), 2);
}

TEST_F(ThePlane, HealsAFifthAndNoMoreThanItsMaximum) {
    playEmpty();
    // 1000 - 300 leaves 700, and a fifth of the maximum brings it to 900, or 90 percent. The
    // second pickup would reach 1100 and is cut to 1000.
    plane().hurt(300);
    plane().doGetItem(ItemKind::Life);
    wait(0.6);
    EXPECT_FLOAT_EQ(hud().getHPView()->getPercent(), 90);
    plane().doGetItem(ItemKind::Life);
    EXPECT_EQ(plane().getHp(), 1000);
    EXPECT_THAT(textsSentTo("Vibrate"), SizeIs(1));
}

TEST_F(ThePlane, ABeginnerDiesOnlyOnAnExpedition) {
    set(saved::kUpdateGuide, false);
    playEmpty();
    // The result of hurt tells whether the hit killed. Here the beginner even keeps full health.
    EXPECT_FALSE(plane().hurt(5000));
    EXPECT_EQ(plane().getHp(), 1000);
    playEmpty(kExpedition);
    EXPECT_TRUE(plane().hurt(5000));
}

TEST_F(ThePlane, TheShieldLastsSevenSecondsAndHoldsItsButton) {
    playEmpty();
    tap({575, 50});
    // The second tap must not spend another charge while the shield is up.
    tap({575, 50});
    EXPECT_EQ(store::balance(item::kShieldCharge), 1);
    EXPECT_EQ(hud().getLblProtect()->getText(), "1");
    // The hit at 6.8 s is absorbed and the one at 7.1 s counts, so 800 remain; 700 would mean that
    // the shield ended early.
    wait(6.8);
    plane().hurt(100);
    wait(0.3);
    plane().hurt(200);
    EXPECT_EQ(plane().getHp(), 800);
    EXPECT_TRUE(hud().getMenuProtect()->isEnabled());
}

TEST_F(ThePlane, TheStrikeHitsEveryEnemyClearsEveryShotAndLeavesNothingBehind) {
    playEmpty();
    const long particles = countNodes("ParticleSystem");
    addEnemy(0, {-200, 300});
    EnemyBase* strong = addEnemy(31, {200, 300}, EntityType::LastEnemy);
    addEnemyShot({100, 100});
    // Counted once the enemies and the shot exist, so that only something added by the strike can
    // change it.
    const long skeletons = countNodes("Skeleton");
    tap({65, 50});
    wait(0.1);
    EXPECT_EQ(countNodes("Skeleton"), skeletons) << "the strike goes unannounced, unlike the shield";
    wait(2.3);
    // After 2.4 s the strike has not landed and the enemy shot still flies; 0.2 s later it is
    // gone. The plane takes no damage in between.
    EXPECT_THAT(shots(), SizeIs(1));
    plane().hurt(100);
    wait(0.2);
    EXPECT_THAT(shots(), IsEmpty());
    EXPECT_THAT(EnemyController::_normalEnemies, IsEmpty());
    EXPECT_EQ(strong->getHp(), 5000);
    EXPECT_EQ(plane().getHp(), 1000);
    EXPECT_FALSE(hud().getMenuKill()->isEnabled());
    wait(4);
    EXPECT_TRUE(hud().getMenuKill()->isEnabled());
    EXPECT_EQ(countNodes("ParticleSystem"), particles);
}

TEST_F(ThePlane, TwoStrikesMayOverlap) {
    playEmpty();
    EnemyBase* boss = addEnemy(36, {0, 300}, EntityType::LastEnemy);
    // Called on the field directly, because the button is disabled while a strike runs. Each
    // strike must take its own 10000 from the boss, and the flag must clear once both are over.
    field().doSkillKill();
    wait(1);
    field().doSkillKill();
    wait(6);
    EXPECT_EQ(boss->getHp(), 60000 - 2 * 10000);
    EXPECT_FALSE(field().getIsKillUsing());
}

TEST_F(ThePlane, DeathFreezesTheBattleUntilASuperReviveBringsTheFourthPlane) {
    give(item::kSuperReviveCount, 1);
    playEmpty();
    Bullet* shot = addEnemyShot({200, 400}, {0, -100});
    plane().startAccAnim(30);
    EXPECT_TRUE(plane().hurt(1000));
    wait(1);
    // At 100 units per second the shot would have fallen to 300 by now if the battle were still
    // running.
    EXPECT_THAT(shot->getPosition(), IsAt(200, 400));

    tap("btn_right");
    wait(0.5);
    EXPECT_LT(shot->getPosition().y, 400);
    // Plane ids start at 0, so 3 is the fourth plane.
    EXPECT_THAT((std::array{plane().getPlaneId(), plane().getCurFireLv(), plane().getCurPlaneLv()}),
                ElementsAre(3, 5, 20));
    EXPECT_EQ(plane().getHp(), 1000);
    EXPECT_EQ(countNodes("Wingman"), 6);
    // The acceleration begun before the death must not block a new one after the revive.
    EXPECT_TRUE(plane().startAccAnim(30));
}

}  // namespace
