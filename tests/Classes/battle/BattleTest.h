// The fixture of the battle's tests: a veteran's game, and ways to stage a scene in a running battle.
#pragma once

#include "GameControllers.h"
#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Player.h"
#include "data/UserDataManager.h"
#include "support/GameTest.h"

// Stages battles for tests by driving the game's own singletons and controllers. The constructor
// prepares a veteran's save before anything is launched; play then launches the game if needed and
// starts a stage, and playEmpty strips that battle down so a test can add its own enemies and
// shots. The accessors dereference the battle's singletons unchecked, so they need a running
// battle.
class BattleTest : public GameTest {
protected:
    using Vec2 = engine::Vec2;
    static constexpr int kExpedition = -1;

    explicit BattleTest(float designHeight = 960) : GameTest(designHeight) { beVeteran(); }

    static GameLayer& field() { return *GameLayer::getInstance(); }
    static HudLayer& hud() { return *HudLayer::getInstance(); }
    static Player& plane() { return *Player::getInstance(); }
    static const Roster<Bullet>& shots() { return BulletController::_bullets; }

    void giveEveryUpgrade() {
        for (const char* skill : item::kSkillLevels) give(skill, kMaxSkillLevel);
        for (const char* level : item::kPlaneLevels) give(level, kMaxPlaneLevel);
    }

    // Runs until the plane starts to fire. No free gift holds up the count-down.
    void play(int stage, int planeId = 0) {
        if (!isLaunched()) launch();
        const int sceneId = stage == kExpedition ? kExpeditionSceneId : stage;
        // The gift is recorded under the scene's number plus one, so stage 0 marks 1.
        UserDataManager::sharedUserDataManager()->setIsFreeItemGet(true, sceneId + 1);
        stage == kExpedition ? startExpedition(planeId) : startStage(stage, planeId);
        // The instance is tested first because field() would dereference null while the battle is
        // still loading.
        if (!until([] { return GameLayer::getInstance() && field().getIsStart(); }, 10)) {
            throw std::runtime_error("the battle did not start");
        }
    }

    // A battle with no waves, in which the plane holds its fire at (0, -200).
    void playEmpty(int stage = 0, int planeId = 0) {
        play(stage, planeId);
        field().stopAllTimers();
        // Must follow stopAllTimers, so that the updates run again while the waves' timers stay
        // stopped.
        field().startUpdates();
        field().removeBulletAndEnmeys();
        plane().setEnableShoot(false);
        // Drops the sounds of the start, so timesPlayed counts only what the test causes.
        takeSounds();
    }

    // An active enemy that neither moves nor fires.
    static EnemyBase* addEnemy(int enemyId, Vec2 place, EntityType type = EntityType::NormalEnemy) {
        EnemyBase* enemy = EnemyController::showCaseEnemy(type, enemyId);
        enemy->setOrbitId(EnemyBase::kNoOrbit);
        enemy->setPosition(place);
        enemy->showFinished();
        // Comes last, to stop also what the calls above may have started.
        enemy->stopAllTimers();
        return enemy;
    }
    static Bullet* addEnemyShot(Vec2 place, Vec2 velocity = {}, Vec2 accel = {}, int bulletId = 0) {
        return BulletController::spawnEnemyBullet(EntityType::EnemyBullet, place, velocity, accel, bulletId);
    }
    static Bullet* addPlayerShot(Vec2 place, EntityType kind = EntityType::PlayerBullet, int number = 9) {
        Bullet* shot = BulletController::spawnPlayerBullet(kind, {}, {}, number);
        shot->setPosition(place);
        return shot;
    }

    static long countShots(EntityType kind) { return std::ranges::count(shots(), kind, &Bullet::getType); }
    // Hidden nodes are not counted.
    static long countNodes(std::string_view className) {
        return std::ranges::count(visibleNodes(), className, [](engine::Node* node) { return classOf(*node); });
    }
    // Taking the sounds empties the record, so a second call counts only later ones; check one
    // sound per stretch of play.
    long timesPlayed(std::string_view sound) {
        return std::ranges::count_if(takeSounds(), [=](const std::string& file) { return file.ends_with(sound); });
    }
};
