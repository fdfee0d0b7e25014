// The movement and collision pass, the projectiles and the pools.
#include "BattleTest.h"
#include "battle/EffectSprite3D.h"
#include "battle/Explosions.h"
#include "battle/Missile.h"
#include "engine/render/Renderer.h"

using namespace engine;
using namespace testing;

namespace {

class Collision : public BattleTest {
protected:
    void SetUp() override { playEmpty(); }  // enemies have 1.5 times their hit points, and deal 0.8 of their damage
};

TEST_F(Collision, AShotHitsOneActiveEnemyNormalOnesFirst) {
    EnemyBase* last = addEnemy(21, {0, 200}, EntityType::LastEnemy);
    EnemyBase* older = addEnemy(21, {0, 200});
    EnemyBase* newer = addEnemy(21, {0, 200});
    EnemyController::showCaseEnemy(EntityType::LastEnemy, 21)->setPosition({200, 200});
    addPlayerShot({0, 200});
    Bullet* passing = addPlayerShot({200, 200});
    Bullet* grazing = addPlayerShot({0, 200 + newer->getRadius() + 10});
    EnemyBase* doomed = addEnemy(21, {-200, 200});
    addPlayerShot({-200, 200})->setDamage(1e6);
    step();
    EXPECT_THAT((std::array{last->getHp(), older->getHp(), newer->getHp()}), ElementsAre(7500, 7500, 7500 - 65));
    EXPECT_THAT(shots(), ElementsAre(passing, grazing));
    EXPECT_TRUE(newer->getHpBar()->isVisible());
    // The shot that destroys its enemy leaves the flash and the hit sound to the enemy's own death.
    EXPECT_FALSE(doomed->getIsAlive());
    EXPECT_EQ(timesPlayed("hit_1.ogg"), 1);
    EXPECT_EQ(countNodes("BulletExplosion"), 1);
}

TEST_F(Collision, EnemyShotsAccelerateButNeverCrawlOrTurn) {
    struct Case {
        Vec2 velocity, accel;
        float speedAfterASecond;
    };
    for (const Case& c : {Case{{0, -300}, {50, 0}, 300},
                          {{0, -300}, {0, 100}, 200},
                          {{0, -150}, {0, 100}, 120},
                          {{0, -100}, {0, -50}, 150}}) {
        Bullet* shot = addEnemyShot({200, 400}, c.velocity, c.accel);
        wait(1);
        EXPECT_THAT(shot->getVector(), IsWithin(1.7f, 0, -c.speedAfterASecond));
    }
}

TEST_F(Collision, ShotsLeaveAtTheBoundsAndComeBackFromTheirPool) {
    Bullet* kept = addEnemyShot({380, 0});
    const RefPtr<Bullet> gone = addEnemyShot({380.5f, 0}, {0, -10}, {0, -10});
    gone->setRotation(45);
    step();
    EXPECT_THAT(shots(), ElementsAre(kept));
    EXPECT_EQ(BulletController::createOrGet(EntityType::EnemyBullet, 0), gone);
    EXPECT_EQ(gone->getRotation(), 0);
    EXPECT_EQ(BulletController::spawnEnemyBullet(EntityType::Missile, {}, {}, {}, 0), nullptr);
}

TEST_F(Collision, ALaserWarnsThenBurnsThenGoes) {
    addEnemyShot({30, 400}, {}, {}, 14);  // only the widest beam reaches the plane
    wait(1.55);
    EXPECT_EQ(plane().getHp(), 1000);
    wait(0.1);
    EXPECT_EQ(plane().getHp(), 600);
    wait(0.7);
    EXPECT_THAT(shots(), IsEmpty());
    EXPECT_THAT(BulletController::_arrBulletPool[14], IsEmpty());
}

TEST_F(Collision, ContactHurtsBothAndThePlaneOnlyOnceASecond) {
    EnemyBase* enemy = addEnemy(21, plane().getFightPosition());
    steps(3);
    EXPECT_EQ(enemy->getHp(), 7500 - 3 * 500);
    EXPECT_EQ(plane().getHp(), 500);
}

TEST_F(Collision, PlanetsStopShotsMeteorsDoNotAndBothKill) {
    ObstacleController::showObstacle(EntityType::Obstacle, ObstacleKind::Planet, {-200, 200});
    Obstacle* meteor = ObstacleController::showObstacle(EntityType::Obstacle, ObstacleKind::Meteor, {200, 200});
    addPlayerShot({-200, 200});
    addEnemyShot({-200, 200});
    Bullet* through = addPlayerShot({200, 200});
    step();
    EXPECT_THAT(shots(), ElementsAre(through));
    meteor->setPosition(plane().getFightPosition());
    step();
    EXPECT_TRUE(GameLayer::isDie);
}

TEST_F(Collision, AnEnteringEnemyThatMissesTheScreenIsRemovedBelowIt) {
    NormalEnemy::drop(1, Obstacle::startOfLane(416.5f), 400)->setOrbitId(EnemyBase::kNoOrbit);
    wait(2.5);
    EXPECT_THAT(EnemyController::_showNorEnemies, SizeIs(1));
    wait(0.5);
    EXPECT_THAT(EnemyController::_showNorEnemies, IsEmpty());
    EXPECT_EQ(hud().getScore(), 0);
}

TEST_F(Collision, PickupsSinkUntilThePlaneIsNearEnoughToDrawThemIn) {
    ItemBase* far = ItemController::spawnItem(ItemKind::FirePower, {200, 0});
    ItemController::spawnItem(ItemKind::GreenCrystal, {200, 0});
    wait(0.5);
    EXPECT_THAT(ItemController::_items, ElementsAre(far));
    EXPECT_THAT(far->getPosition(), IsAt(200, -100));
    EXPECT_EQ(hud().getCrystalView()->getPercent(), 25);
}

TEST_F(Collision, AMissileTurnsToItsTargetAndOutlivesIt) {
    EnemyBase* enemy = addEnemy(21, {200, 400}, EntityType::LastEnemy);
    Bullet* first = addPlayerShot({0, -100}, EntityType::Missile);
    step();
    EXPECT_NEAR(first->getRotation(), 3, 0.01);
    ASSERT_TRUE(until([] { return shots().empty(); }, 3));
    EXPECT_LT(enemy->getHp(), 7500);

    addPlayerShot({0, -100}, EntityType::Missile);
    step();
    EnemyController::clear();
    EXPECT_TRUE(until([] { return shots().empty(); }, 3));
}

// A missile's exhaust is drawn from the shots' sheet, so the shots that follow missiles in the battlefield's layer go
// out in the exhaust's call.
TEST_F(Collision, ShotsBetweenMissilesTakeNoDrawCallOfTheirOwn) {
    std::vector<Bullet*> between;
    for (int i = 0; i < 4; ++i) {
        addPlayerShot({-150.f + 100 * i, -300}, EntityType::Missile);
        between.push_back(addPlayerShot({-150.f + 100 * i, -200}));
    }
    steps(3);  // each exhaust has puffed
    const auto callsToDraw = [] {
        director().draw();
        return renderer().getDrawCalls();
    };
    callsToDraw();  // the plane's parts join once its pose has been drawn
    const int withShots = callsToDraw();
    for (Bullet* shot : between) shot->setVisible(false);
    EXPECT_EQ(withShots, callsToDraw());
    expectNothingMissing();
}

// A shot's flash on what it hits is a frame of the explosions' sheet, so flashes among explosions go out in their call.
TEST_F(Collision, FlashesAmongExplosionsTakeNoDrawCallOfTheirOwn) {
    for (int i = 0; i < 3; ++i) {
        EffectManager::createExplosion({-150.f + 150 * i, 100});
        EffectManager::createBulletExplosion({-150.f + 150 * i, 150});
    }
    steps(3);
    const auto callsToDraw = [] {
        director().draw();
        return renderer().getDrawCalls();
    };
    callsToDraw();  // the plane's parts join once its pose has been drawn
    const int withFlashes = callsToDraw();
    for (engine::Node* node : visibleNodes()) {
        if (classOf(*node) == "BulletExplosion") node->setVisible(false);
    }
    EXPECT_EQ(countNodes("BulletExplosion"), 0);
    EXPECT_EQ(withFlashes, callsToDraw());
    expectNothingMissing();
}

TEST_F(Collision, SkillMissilesShareOutTheEnemies) {
    const std::array enemies{addEnemy(31, {-200, 300}, EntityType::LastEnemy), addEnemy(31, {200, 300})};
    for (int i = 0; i < 2; ++i) addPlayerShot({0, 0}, EntityType::SkillMissile)->setVector({0, 1});
    ASSERT_TRUE(until([] { return shots().empty(); }, 3));
    for (const EnemyBase* enemy : enemies) {
        EXPECT_EQ(enemy->getHp(), 15000 - 10000);
        EXPECT_EQ(enemy->getAimedCount(), 0);
    }
}

// The rim goes out in the body's call, and shows just what a pass of its own after the body would.
TEST_F(Collision, AnOutlinedMissileIsOneDrawCallThatLooksAsTwoPasses) {
    auto* model = static_cast<EffectSprite3D*>(hud().addChild(Missile::createModel(), 500));
    model->setPosition({320, 600});
    GameEntity::UseOutlineEffect(model, 0.05f, {255, 0, 255});
    const auto callsToDraw = [] {
        director().draw();
        return renderer().getDrawCalls();
    };
    callsToDraw();  // the plane's parts join once its pose has been drawn
    const int inOneCall = callsToDraw();
    const Screenshot oneCall = screenshot();
    int rimPixels = 0;
    for (int x = 260; x < 380; ++x) rimPixels += oneCall.at({x, 600}) == Color{255, 0, 255};
    EXPECT_GT(rimPixels, 0);

    model->addEffect(Effect3DOutline::create(), 0);  // which draws nothing, but keeps the rim in a pass of its own
    EXPECT_EQ(callsToDraw(), inOneCall + 1);
    const Screenshot twoPasses = screenshot();
    ASSERT_EQ(oneCall.pixels.size(), twoPasses.pixels.size());
    EXPECT_TRUE(std::ranges::equal(oneCall.pixels, twoPasses.pixels));
}

TEST_F(Collision, AnOutlineIsOnePassThatRimsTheModel) {
    auto* model = static_cast<EffectSprite3D*>(hud().addChild(Missile::createModel(), 500));
    model->setPosition({320, 600});
    GameEntity::UseOutlineEffect(model, 0.05f, {255, 0, 255});
    ASSERT_EQ(model->getEffectCount(), 1);
    const auto rimPixels = [] {
        const Screenshot shot = screenshot();
        int count = 0;
        for (int x = 260; x < 380; ++x) count += shot.at({x, 600}) == Color{255, 0, 255};
        return count;
    };
    EXPECT_GT(rimPixels(), 0);
    EXPECT_NE(screenshot().at({320, 600}), (Color{255, 0, 255}));

    const RefPtr<Effect3D> outline = model->getEffect(0);
    model->eraseEffect(outline);
    model->addEffect(outline, 0);
    EXPECT_EQ(rimPixels(), 0);
}

}  // namespace
