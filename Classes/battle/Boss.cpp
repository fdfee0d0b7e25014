/*
 * Takes a boss through two phases, each with an enemy row of its own. The launchers of both rows
 * sit in one list, and phase picks the row and the stretch of the list that shoot() works through.
 * Shooting and moving take turns: a launch stops the boss, and the timer started in showFinished()
 * sets it moving again once that burst has ended. The first death refills the hp from the second
 * row; the second runs the base class's death amid a string of explosions.
 */
#include "battle/Boss.h"

#include "battle/BattleAssets.h"
#include "battle/BulletLauncher.h"
#include "battle/Explosions.h"
#include "battle/HudLayer.h"
#include "battle/Player.h"
#include "data/ParamManager.h"
#include "engine/Engine.h"
#include "engine/model/Model.h"
#include "services/GameUtils.h"
#include "services/PublicApi.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

constexpr Rect kRange{{-300, 120}, {600, 280}};
constexpr std::array<Vec2, 3> kRightwardCourses{{{1, 0}, {0.7f, 0.7f}, {0.7f, -0.7f}}};
constexpr std::array<float, 2> kSpeedByPhase{80, 160};
constexpr float kReturnSpeed = 100;
constexpr float kChangeSeconds = 1.8f;
constexpr int kBlastCount = 10;
constexpr float kBlastInterval = 0.1f;

}  // namespace

Node* Boss::createModel(const _EnemyParam& row) {
    return Model::create(std::string(row.model) + ".c3b");
}

bool Boss::init(int id) {
    if (!LastEnemy::init(id)) return false;
    enemyParamEx = ParamManager::getEnemyParam(id + 1);
    // LastEnemy::init() has already added the first row's launchers, and firstLauncher() counts on
    // these coming after them.
    addLaunchers(*enemyParamEx);
    setModel(createModel(*enemyParam), 10);
    radius = enemyParam->size * 0.5f * 0.8333333f;
    HudLayer::getInstance()->setBossHpBarVisable(true);
    GameUtils::playEffect("boss_warn.ogg");
    return true;
}

bool Boss::hurt(float damage) {
    const bool killed = LastEnemy::hurt(damage);
    HudLayer::getInstance()->setBossHpBar(phase, PublicApi::hp2percent(hp, maxHp));
    return killed;
}

void Boss::die() {
    phase == 0 ? changePhase() : breakUp();
}

void Boss::changePhase() {
    phase = 1;
    fillHp(*enemyParamEx);
    // Needs phase to be 1 already: with three launchers in the first row this gives 3, the second
    // row's first.
    curShootId = firstLauncher();
    model->run(playClip(0, 2));
    GameUtils::playEffect("boss_change.ogg");
    isLauncherActived = false;
    run(sequence(delay(kChangeSeconds), call([this] { isLauncherActived = true; })));
    Player::getInstance()->pauseShoot(kChangeSeconds);
}

void Boss::breakUp() {
    LastEnemy::die();
    model->run(playClip(2, 4));
    HudLayer::getInstance()->setBossHpBarVisable(false);
    const auto anyPoint = [this] {
        // The braces fix the order of the two draws.
        return getPosition() + radius * Vec2{ToolsUtil::getRandomFloat(-1, 1), ToolsUtil::getRandomFloat(-1, 1)};
    };
    for (int i = 0; i < kBlastCount; ++i) {
        EffectManager::createBigExplosion(anyPoint(), kBlastInterval * i);
        getParent()->run(sequence(delay(kBlastInterval * i), call([] { GameUtils::playEffect(kExplosionSound); })));
    }
    for (int i = 0; i < kBlastCount; ++i) EffectManager::createExplosion(anyPoint(), kBlastInterval * i);
}

void Boss::reset() {
    LastEnemy::reset();
    phase = 0;
}

void Boss::shoot(float dt) {
    if (!isLauncherActived) return;
    const _EnemyParam& row = phase == 0 ? *enemyParam : *enemyParamEx;
    // With three launchers in the first row and two in the second, the second phase fires 3 and 4
    // and rests at 5.
    if (curShootId >= firstLauncher() + row.launcherCount) return rest(dt, row, firstLauncher());
    stopAIMove();
    launchers[curShootId++]->launch();
}

void Boss::showFinished() {
    LastEnemy::showFinished();
    every(kStepSeconds, [this](float) { doAIMove(); });
}

void Boss::stopAIMove() {
    stopActionByTag(MOVE_ACT_TAG);
    isMoving = false;
    // Forgotten, so that the next doMoveLogic() sees a change and picks a course even if the
    // player is still on the same side.
    posType = PosType::None;
}

void Boss::doAIMove() {
    // Once true it stays so until the next launch, even after rest() has put curShootId back. The
    // comparison with firstLauncher() keeps the index from falling to -1, or in the second phase
    // onto a launcher of the first.
    isMoving = isMoving || (curShootId != firstLauncher() && launchers[curShootId - 1]->isLaunchEnd());
    if (isMoving) doMoveLogic();
}

Boss::PosType Boss::checkPosType() const {
    if (!kRange.contains(getPosition())) return PosType::Outside;
    const float toPlayer = Player::getInstance()->getFightPosition().x - getPosition().x;
    return toPlayer == 0 ? PosType::OverPlayer : toPlayer < 0 ? PosType::PlayerLeft : PosType::PlayerRight;
}

void Boss::doMoveLogic() {
    const PosType now = checkPosType();
    if (std::exchange(posType, now) == now) return;
    stopActionByTag(MOVE_ACT_TAG);
    if (now == PosType::OverPlayer) return;
    Vec2 velocity = kReturnSpeed * unitVector(kRange.centre() - getPosition());
    if (now != PosType::Outside) {
        // In the second phase (0.7, -0.7) becomes (112, -112) a second, mirrored to (-112, -112)
        // for a player on the left.
        velocity = kSpeedByPhase[phase] * kRightwardCourses[ToolsUtil::getRandomInt(0, 2)];
        if (now == PosType::PlayerLeft) velocity.x = -velocity.x;
    }
    run(forever(moveBy(1, velocity)).tagged(MOVE_ACT_TAG));
}
