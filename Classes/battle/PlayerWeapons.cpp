// The plane's weapons and wing planes.
#include "battle/GameLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Player.h"
#include "battle/Wingman.h"
#include "data/ParamManager.h"
#include "engine/action/Actions.h"

using namespace engine;

// Needs planeRow to be set. The strike weapon is made here and not in buildRunners, so it outlives
// a change of plane.
void Player::initLauncher() {
    buildRunners(8);
    strikeRunner = addChild(PlayerBulletLauncher::create(PlayerBulletLauncher::kStrikeId));
    strikeRunner->setGroupCount(4);
    strikeRunner->setInterval(1);
    updateWingman(true, planeId, LoadingScene::m_planeSkillLv[kSkillWingPlane]);
}

void Player::buildRunners(int burstVolleys) {
    // Takes the member pointer by reference, so the old weapon leaves the scene and the new one is
    // stored in the same step.
    const auto replace = [this](PlayerBulletLauncher*& runner, int id) {
        if (runner) runner->removeFromParent();
        runner = addChild(PlayerBulletLauncher::create(id));
    };
    for (int level = 0; level <= kMaxFireLv; ++level) replace(gunRunners[level], planeRow->fireLayouts[level]);
    replace(frenzyRunner, planeRow->rampageLayout);
    replace(missileRunner, ParamManager::getMissileLauncherId(planeId, curFireLv));
    replace(burstRunner, planeRow->burstLauncherId);
    // With 8 volleys the last comes 3.2 seconds after the launch, with 3 after 1.2.
    burstRunner->setGroupCount(burstVolleys);
    burstRunner->setInterval(0.4f);
}

// However many there are, each keeps its place among six.
Vec2 Player::wingSlot(int index) const {
    return getPosition() + ParamManager::getPlayerLauncherParam(planeRow->wingLayouts.back())->offsets[index];
}

void Player::updateWingman(bool force, int forPlaneId, int wingLevel) {
    if (force || forPlaneId != planeId) {
        // The list is emptied as well, so that the loop below starts from 0 and makes a full set.
        for (Wingman* wingman : std::exchange(wingmen, {})) wingman->removeFromParent();
    }
    if (wingLevel < 1 || wingLevel > kMaxSkillLevel) return;
    // Levels 1 and 2 give one pair, 3 and 4 two. The loop adds only what is missing: with two wing
    // planes there, level 3 makes numbers 2 and 3. A lower level removes none.
    const int pairs = (wingLevel + 1) / 2;
    for (int index = std::ssize(wingmen); index < 2 * pairs; ++index) {
        Wingman* wingman = Wingman::create(planeId, index, planeRow->wingLayouts[pairs - 1]);
        wingman->setPosition(wingSlot(index));
        wingmen.push_back(GameLayer::getInstance()->addChild(wingman, GameLayer::kPlaneZ));
    }
}

void Player::start() {
    updateInfo();
    every(planeRow->missileInterval, [this](float) { shootMissile(); });
    every(planeRow->shotInterval, [this](float dt) { shoot(dt); });
    // Runs beside the ordinary shots, and frenzyTime lets only one of the two fire. An interval of
    // 0.2 seconds becomes 0.12 in a frenzy.
    every(0.6f * planeRow->shotInterval, [this](float dt) { shootMad(dt); });
    every(planeRow->wingInterval, [this](float) { shootWingman(); });
    startUpdates();
}

// The count-down chooses the boosts after the plane has been made.
void Player::updateInfo() {
    // Used as an index into gunRunners without a check, so it must lie from 0 to kMaxFireLv.
    curFireLv = LoadingScene::m_planeSkillLv[kSkillBullet];
    if (LoadingScene::m_isBuyScoreAdd) fillHp();
}

void Player::shoot(float) {
    if (enableShoot && frenzyTime <= 0) gunRunners[curFireLv]->launch();
}

void Player::shootMad(float dt) {
    if (!enableShoot || frenzyTime <= 0) return;
    // Frenzy time runs only here, so it stands still while shooting is off, as in a sprint. With
    // 0.05 left and a dt of 0.12 it becomes 0, the last volley goes out and the plane folds back.
    frenzyTime = std::max(frenzyTime - dt, 0.f);
    frenzyRunner->launch();
    if (frenzyTime == 0) playEndMadAnim();
}

void Player::shootMissile() {
    if (enableShoot) missileRunner->launch();
}

void Player::shootSkill() {
    if (enableShoot) burstRunner->launch();
}

void Player::shootWingman() {
    if (!enableShoot) return;
    for (Wingman* wingman : wingmen) wingman->shoot(0);
}

void Player::shootKillSkill() {
    // Does not ask enableShoot, so a strike also starts during a sprint or a pause.
    strikeRunner->launch();
}

void Player::pauseShoot(float seconds) {
    // Holds back new launches only: a burst series already running fires its remaining volleys.
    run(sequence(call([this] { enableShoot = false; }), delay(seconds), call([this] { enableShoot = true; })));
}
