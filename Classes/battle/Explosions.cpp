/*
 * Shows short-lived explosions and hit flashes, and reuses their nodes. The manager's calls get an
 * effect through takeOrCreate and hang it on the layer last given to setLayer. The effect plays,
 * takes itself off that layer and joins its pool again, ready for the next call. The delayed calls
 * wait on the battlefield and then come back through its callbacks to the immediate ones.
 */
#include "battle/Explosions.h"

#include "battle/BattleAssets.h"
#include "battle/GameLayer.h"
#include "engine/Engine.h"
#include "services/GameUtils.h"

using namespace engine;

namespace {

// A frame of the explosions' sheet, which the battle's loading reads with their animation: a shot's flash and the
// explosions beside it go out in one call.
constexpr char kFlashPicture[] = "hit_expl.png";

}  // namespace

// The pool is kept by address, so it must outlive the explosion. Both kinds pass a static one.
bool Explosion::init(float scale, Roster<Explosion>& ownPool) {
    pool = &ownPool;
    armature = addChild(createAnimation("effect/baozhalizi"));
    armature->setScale(scale);
    return true;
}

void Explosion::createExplosion(Node* parent, Vec2 point) {
    setPosition(point);
    parent->addChild(this, kExplosionZ);
    armature->play("baozha");
    // The return is timed and not tied to the animation's end: whatever still plays after 1.5
    // seconds is cut off.
    after(1.5f, [this] { recycle(); });
}

void Explosion::recycle() {
    removeFromParentWithoutCleanup();
    pool->emplace_back(this);
}

bool SmallExplosion::init() {
    return Explosion::init(0.4f, EffectManager::_smallExplPool);
}

bool BigExplosion::init() {
    return Explosion::init(1, EffectManager::_bigExplPool);
}

bool BulletExplosion::init() {
    flash = addChild(Sprite::create(kFlashPicture));
    return true;
}

void BulletExplosion::showExplosion(Node* parent, Vec2 point) {
    setPosition(point);
    parent->addChild(this, kExplosionZ);
    // A reused flash was left at full size by its last run, so it is shrunk again before it grows.
    flash->setScale(0.1f);
    flash->run(sequence(scaleTo(0.15f, 1), call([this] { explosionFinished(); })));
}

void BulletExplosion::explosionFinished() {
    removeFromParentWithoutCleanup();
    EffectManager::_bulletExplPool.emplace_back(this);
}

void EffectManager::setLayer(Node* layer) {
    _effectLayer = layer;
}

void EffectManager::reset() {
    _effectLayer = nullptr;
    _smallExplPool.clear();
    _bigExplPool.clear();
    _bulletExplPool.clear();
}

void EffectManager::createExplosion(Vec2 point) {
    if (_effectLayer) takeOrCreate(_smallExplPool, SmallExplosion::create)->createExplosion(_effectLayer, point);
}

void EffectManager::createBigExplosion(Vec2 point) {
    if (_effectLayer) takeOrCreate(_bigExplPool, BigExplosion::create)->createExplosion(_effectLayer, point);
}

void EffectManager::createBulletExplosion(Vec2 point) {
    if (_effectLayer) takeOrCreate(_bulletExplPool, BulletExplosion::create)->showExplosion(_effectLayer, point);
}

void EffectManager::createMissileHit(Vec2 point) {
    createExplosion(point);
    GameUtils::playEffect("missileBoom.mp3");
}

void EffectManager::createExplosion(Vec2 point, float seconds) {
    GameLayer* field = GameLayer::getInstance();
    // The point is captured by value, because the call runs long after this method has returned.
    // It needs a battlefield to run on, so it may be called only during a battle.
    field->run(sequence(delay(seconds), call([=] { field->createExplosionCB(point); })));
}

void EffectManager::createBigExplosion(Vec2 point, float seconds) {
    GameLayer* field = GameLayer::getInstance();
    field->run(sequence(delay(seconds), call([=] { field->createBigExplosionCB(point); })));
}
