/*
 * Gives enemies their shared life cycle: built from a row, made active, shooting in turns, hurt,
 * dead, and reset for another use. A timer calls the virtual shoot(), which works through the
 * launchers by curShootId and then rests before starting over. Death settles the score and the
 * pickups, after which the subclasses part: a normal enemy is erased at once, while a last enemy
 * goes to the show list, tumbles down and is erased in fall(). The controller's lists follow these
 * stages, so a transfer or an erase has to name the list that the enemy is in.
 */
#include "battle/EnemyBase.h"

#include "GameControllers.h"
#include "battle/BattleAssets.h"
#include "battle/BulletLauncher.h"
#include "battle/EffectSprite3D.h"
#include "battle/Explosions.h"
#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "data/ParamManager.h"
#include "engine/Engine.h"
#include "services/GameUtils.h"
#include "services/PublicApi.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

float currentHpAdd() {
    // An expedition grades hp by the score at the moment an enemy is made or reset, other battles
    // by the scene.
    if (!LoadingScene::isExpedition()) return ParamManager::getSceneInfo(LoadingScene::m_curSceneId)->enemyHpAdd;
    return ParamManager::getEnemyHpAddParam(static_cast<float>(HudLayer::getInstance()->getScore()));
}

float drawShare() {
    return ToolsUtil::getRandomFloat(0, 1);
}

}  // namespace

bool EnemyBase::init(int id) {
    hpAdd = currentHpAdd();
    enemyId = id;
    enemyParam = ParamManager::getEnemyParam(id);
    fillHp(*enemyParam);
    radius = enemyParam->size * 0.65f;
    score = enemyParam->score;
    // Boss::init() sets a model of its own after this returns.
    if (!ParamManager::isBossId(id)) setModel(EffectSprite3D::createFromBaseName(enemyParam->model), 9);
    addLaunchers(*enemyParam);
    hpBarBg = Sprite::create("enemy_hp_bar_bg.png");
    hpBar = ProgressBar::create("enemy_hp_bar.png");
    showHpBar(false);
    drawArea();
    return true;
}

void EnemyBase::setModel(Node* body, float scale) {
    model = addChild(body ? body : Node::create());  // a model that cannot be read has been reported
    model->setScale(scale);
    model->setRotation3D({0, 0, 180});
}

void EnemyBase::addLaunchers(const _EnemyParam& row) {
    for (int i = 0; i < row.launcherCount; ++i) {
        // Appending keeps the row's order, and lets a boss put its second row behind the first.
        launchers.push_back(addChild(BulletLauncher::create(row.launcherIds[i], row.bulletIds[i])));
    }
}

void EnemyBase::fillHp(const _EnemyParam& row) {
    // Needs hpAdd to be set first: a row's hp of 100 with an hpAdd of 0.5 gives 150.
    hp = maxHp = row.hp * (1 + hpAdd);
}

void EnemyBase::showHpBar(bool visible) {
    hpBar->setVisible(visible);
    hpBarBg->setVisible(visible);
}

void EnemyBase::setPosition(Vec2 position) {
    AirCraft::setPosition(position);
    const Vec2 above = position + Vec2(0, enemyParam->size * 1.2f);
    // The bars take a position worked out from the enemy's, so they have to be moved along with it
    // here.
    hpBarBg->setPosition(above);
    hpBar->setPosition(above);
}

bool EnemyBase::hurt(float damage) {
    static const Action kHitTint = sequence(tintTo(0.1f, {255, 0, 0}), tintTo(0.1f, kWhite));
    if (AirCraft::hurt(damage)) return true;
    const EnemySize size = ParamManager::getEnemySize(enemyId);
    if (size == EnemySize::Medium || size == EnemySize::Large) showHpBar(true);
    if (size != EnemySize::Boss) model->run(kHitTint);
    hpBar->setPercent(PublicApi::hp2percent(hp, maxHp));
    return false;
}

void EnemyBase::die() {
    if (!LoadingScene::isExpedition()) {
        HudLayer::getInstance()->increaseScore(LoadingScene::m_isBuyScoreAdd ? 2 * score : score);
    }
    alive = isExist = false;
    dropPickups();
    showHpBar(false);
    GameUtils::playEffect(kExplosionSound);
    GameLayer::getInstance()->shakeBg();
}

void EnemyBase::dropPickups() {
    if (drawShare() < enemyParam->crystalChance) {
        for (int i = 0; i < enemyParam->crystalCount; ++i) ejectItem(ItemKind::PurpleCrystal);
    }
    struct Drop {
        ItemKind kind;
        float chance;
        bool inExpeditions;
    };
    // One roll covers the four kinds, so a death gives at most one of them. With chances of 0.1,
    // 0.2, 0.05 and 0.05, a roll of 0.25 passes 0.1 and stops below 0.3, at the green crystal. In
    // an expedition, a roll that lands in a barred kind's share gives nothing, rather than the
    // next kind.
    const float roll = drawShare();
    float bound = 0;
    for (const Drop& drop : {Drop{ItemKind::FirePower, enemyParam->firePowerChance, false},
                             Drop{ItemKind::GreenCrystal, enemyParam->greenCrystalChance, true},
                             Drop{ItemKind::Frenzy, enemyParam->frenzyChance, true},
                             Drop{ItemKind::Life, enemyParam->lifeChance, false}}) {
        bound += drop.chance;
        if (roll >= bound) continue;
        if (drop.inExpeditions || !LoadingScene::isExpedition()) ejectItem(drop.kind);
        return;
    }
}

float EnemyBase::deathDelay() const {
    return ParamManager::isBossId(enemyId) ? 1 : 0;
}

void EnemyBase::ejectItem(ItemKind kind) {
    const float sideways = 2 * radius * ToolsUtil::getRandomFloat(-1, 1);
    const Vec2 goal = getPosition() + Vec2(sideways, 100 + 60 * drawShare());
    ItemBase* item = ItemController::spawnItem(kind, getPosition());
    item->setScale(1.1f + 0.3f * ToolsUtil::getRandomFloat(-1, 1));
    // Hidden while a boss holds still for the second before its fall; for other enemies the delay
    // is 0.
    item->setVisible(false);
    item->run(sequence(delay(deathDelay()), show(), backOut(moveTo(0.4f, goal))).tagged(ActionTag::Ejection));
}

void EnemyBase::reset() {
    AirCraft::reset();
    hpAdd = currentHpAdd();
    orbitId = orbitDirection = aimedCount = curShootId = 0;
    restTime = 0;
    isLauncherActived = false;
    fillHp(*enemyParam);
    model->stopAllActions();  // a hit tint that was cut short
    model->setColor(kWhite);
    model->setOpacity(255);
    showHpBar(false);
    hpBar->setPercent(100);
}

void EnemyBase::activeEnemy() {
    isExist = true;
    activeLauncher(0);
}

void EnemyBase::activeLauncher(float dt) {
    isLauncherActived = true;
    // The flag is set by now, so shoot() would fire if called, but in these cases no timer is
    // started to call it.
    if (LoadingScene::isExpedition() || orbitId == kNoOrbit) return;
    shoot(dt);
    every(enemyParam->launcherInterval, [this](float elapsed) { shoot(elapsed); });
}

void EnemyBase::shoot(float dt) {
    if (!isLauncherActived) return;
    if (curShootId >= enemyParam->launcherCount) return rest(dt, *enemyParam, 0);
    const float roll = drawShare();
    const float chance = ParamManager::getShootRatioByWave(GameLayer::getInstance()->getCurNormalWave());
    // For a normal enemy the wave decides how likely a shot is, and a failed draw still uses up
    // the launcher's turn. Other types fire whatever the roll.
    if (type != EntityType::NormalEnemy || roll <= chance) launchers[curShootId]->launch();
    ++curShootId;
}

void EnemyBase::rest(float dt, const _EnemyParam& row, int firstLauncher) {
    // Time adds up call by call, so the rest is rounded up to whole intervals. With calls 0.5 s
    // apart and a cycleRest of 1.2, the third call reaches 1.5 and rewinds, and the fourth fires.
    restTime += dt;
    if (restTime < row.cycleRest) return;
    restTime = 0;
    curShootId = firstLauncher;
}

void EnemyBase::unActiveEnemy() {
    stopAllTimers();
    // A burst runs on the launcher's own timer, which stopping the enemy's timers does not reach.
    for (BulletLauncher* launcher : launchers) launcher->stopAllTimers();
    stopAllActions();
}

EnemyBase* NormalEnemy::drop(int enemyId, Vec2 from, float speed) {
    EnemyBase* enemy = EnemyController::showCaseEnemy(EntityType::NormalEnemy, enemyId);
    enemy->setPosition(from);
    enemy->run(forever(moveBy(1, {0, -speed})));
    return enemy;
}

bool NormalEnemy::init(int id) {
    type = EntityType::NormalEnemy;
    return EnemyBase::init(id);
}

void NormalEnemy::showFinished() {
    EnemyBase::showFinished();
    EnemyController::transfer(this, EnemyController::_showNorEnemies, EnemyController::_normalEnemies);
}

void NormalEnemy::die() {
    EnemyBase::die();
    GameUtils::playEffect(kExplosionSound);
    EffectManager::createBigExplosion(getPosition());
    EnemyController::eraseEnemy(type, indexIn(EnemyController::_normalEnemies, this));
}

bool LastEnemy::init(int id) {
    type = EntityType::LastEnemy;
    return EnemyBase::init(id);
}

void LastEnemy::showFinished() {
    EnemyBase::showFinished();
    EnemyController::transfer(this, EnemyController::_showLastEnemies, EnemyController::_lastEnemies);
    run(rotateTo(0.4f, 0));
}

void LastEnemy::die() {
    EnemyBase::die();
    EnemyController::transfer(this, EnemyController::_lastEnemies, EnemyController::_showLastEnemies);
    // Has to come before the run() below, because its stopAllActions() would end the fall as well.
    unActiveEnemy();
    EffectManager::createBigExplosion(getPosition());
    Vec3 tumble;
    for (int axis = 0; axis < 3; ++axis) tumble[axis] = 360 + 600 * drawShare();
    // The fall takes 2 s after the delay, so a boss reaches fall() 3 s after its death.
    run(sequence(
        delay(deathDelay()),
        together(sineOut(moveTo(2, getPosition() - Vec2(0, 200))), sineOut(scaleTo(2, 0.3f)), rotateBy(2, tumble)),
        call([this] { fall(); })));
}

void LastEnemy::fall() {
    GameUtils::playEffect(kExplosionSound);
    EffectManager::createExplosion(getPosition());
    // Virtual, so a boss also goes back to its first phase here. It comes before the erase, so the
    // controller gets the enemy already restored.
    reset();
    EnemyController::eraseShowLastEnemy(indexIn(EnemyController::_showLastEnemies, this));
}
