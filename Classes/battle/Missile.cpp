/*
 * Steers two kinds of homing missile at the enemies in EnemyController's rosters. A Missile takes
 * a random enemy, turns its nose towards it at a limited rate and lets go once the enemy lies too
 * far to the side. A SkillMissile bends its flight vector instead and shares out targets by a
 * count kept on the enemies: what updateTarget adds, dropTarget has to take away.
 */
#include "battle/Missile.h"

#include <cmath>

#include "GameControllers.h"
#include "battle/BattleAssets.h"
#include "battle/EffectSprite3D.h"
#include "battle/LoadingScene.h"
#include "data/ItemIds.h"
#include "data/ParamManager.h"
#include "services/ToolsUtil.h"
#include "store/Store.h"

using namespace engine;

namespace {

constexpr float kSpeedGain = 15;
constexpr float kSkillSpeedGain = 5;
constexpr float kTurnRate = 180;  // degrees a second, as is the spin
constexpr float kSpinRate = 1400;
constexpr float kWidestHeading = 70;

bool tossCoin() {
    return ToolsUtil::getRandomFloat(0, 1) < 0.5f;
}

EnemyBase* anyOf(const Roster<EnemyBase>& enemies) {
    return enemies.empty() ? nullptr : enemies[ToolsUtil::getRandomInt(0, std::ssize(enemies) - 1)].get();
}

// An enemy with an aimed count of 0 wins, the last enemies being searched before the normal ones.
// If all are aimed at, a random one is shared; a toss picks the roster when both have members, and
// null comes back when both are empty.
EnemyBase* chooseSkillTarget() {
    const Roster<EnemyBase>&last = EnemyController::_lastEnemies, &normal = EnemyController::_normalEnemies;
    for (const Roster<EnemyBase>* enemies : {&last, &normal}) {
        const auto free = std::ranges::find(*enemies, 0, &EnemyBase::getAimedCount);
        if (free != enemies->end()) return *free;
    }
    return anyOf(!last.empty() && (normal.empty() || tossCoin()) ? last : normal);
}

Node* addExhaust(Node& missile, std::string_view key, std::string_view picture, float y, int z) {
    ParticleSystem* exhaust = missile.addChild(createParticles(key, picture), z);
    exhaust->setPosition({0, y});
    exhaust->setMotion(ParticleSystem::Motion::Grouped);
    return exhaust;
}

}  // namespace

Node* Missile::createModel() {
    Node* body = EffectSprite3D::createFromObjFileAndTexture("bullet/daodanv001.obj", "bullet/daodan_32.png");
    if (!body) return nullptr;
    body->setScale(3);
    body->setRotation3D({90, 0, 0});
    UseOutlineEffect(body, 0.01f, kBlack);
    return body;
}

bool Missile::init() {
    model = addChild(createModel());
    if (!model) return false;
    radius = 10;
    type = EntityType::Missile;
    owner = BulletOwner::Player;
    damage = ParamManager::getPlayerPlaneInfo(LoadingScene::m_curPlaneId)->missileDamage;
    spinRate = ToolsUtil::getRandomFloat(-1, 1) > 0 ? -kSpinRate : kSpinRate;
    // From the shots' sheet, so that a missile's exhaust and the shots drawn after it go out in one call.
    addExhaust(*this, "emission", "missile_smoke.png", -34, 1);
    addExhaust(*this, "missileFlare", "missile_flare.png", -30, 2)->setScale(2.5f);
    return true;
}

void Missile::update(float dt) {
    if (!target) {
        const bool wantsNormal = tossCoin() && !EnemyController::_normalEnemies.empty();
        target = anyOf(wantsNormal ? EnemyController::_normalEnemies : EnemyController::_lastEnemies);
    }
    const float drag = target ? 1 : 0.5f;
    if (target) turnToTarget(dt);
    setPosition(getPosition() + directionOf(getRotation()) * speed + vector * dt);
    vector *= 1 - drag * dt;
    spinAngle += spinRate * dt;
    model->setRotation3D({90, spinAngle, 0});
    speed += kSpeedGain * dt;
}

void Missile::turnToTarget(float dt) {
    const Vec2 fromTarget = getPosition() - target->getPosition();
    // 0 is straight up and positive is to the right: for a target up and to the right, atan2(-1,
    // -1) is -135, so 135 - 90 = 45. One level with the missile on its left gives -90, beyond
    // kWidestHeading, and is dropped.
    const float heading = -glm::degrees(std::atan2(fromTarget.y, fromTarget.x)) - 90;
    if (std::abs(heading) > kWidestHeading) target = nullptr;
    // With dt at 1/60 this turns by at most 3 degrees.
    setRotation(getRotation() + std::clamp(heading - getRotation(), -kTurnRate * dt, kTurnRate * dt));
}

void Missile::reset() {
    target = nullptr;
    speed = 0;
}

bool SkillMissile::init() {
    radius = 15;
    type = EntityType::SkillMissile;
    owner = BulletOwner::Player;
    damage = ParamManager::getSkillKillDamage(store::balance(item::kKillSkillLevel));
    return true;
}

void SkillMissile::active() {
    model = addChild(createParticles("killskill", "particle/killskill.png"), 2);
}

void SkillMissile::updateTarget() {
    // A target that still exists is kept, so its count goes up once and not at each update.
    if (target && target->getIsExist()) return;
    dropTarget();
    target = chooseSkillTarget();
    if (target) target->addAimedCount();
}

void SkillMissile::dropTarget() {
    if (target) target->reduceAimedCount();
    target = nullptr;
}

void SkillMissile::update(float dt) {
    updateTarget();
    if (target) {
        // Mixes in a tenth of the direction to the target at each update: (1, 0) with the target
        // towards (0, 1) becomes about (0.995, 0.0995), a turn of nearly 6 degrees.
        vector = unitVector(vector + unitVector(target->getPosition() - getPosition()) * 0.1f);
    } else {
        setPosition(getPosition() + directionOf(getRotation()) * speed + vector * dt);
        vector *= 1 - 0.5f * dt;
    }
    setPosition(getPosition() + vector * speed);
    speed += kSkillSpeedGain * dt;
}

void SkillMissile::reset() {
    dropTarget();
    speed = kStartSpeed;
    // active adds a new particle model for the next use, so the old one has to go or the two would
    // pile up.
    if (model) std::exchange(model, nullptr)->removeFromParent();
}
