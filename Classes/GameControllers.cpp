/*
 * Carries the battle's objects between pools, rosters and the scene layer, and runs the frame's
 * pass over them. Spawning takes an object from a pool or makes one, lists it in a roster and adds
 * it to the layer; erasing undoes this and, except for lasers, returns the object to its pool. The
 * rosters are static and shared, so the pass, the spawners and the erasers all work on the same
 * lists by index. A registry needs its layer from `init` before anything is spawned.
 */
#include "GameControllers.h"

#include "battle/Boss.h"
#include "battle/Explosions.h"
#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Missile.h"
#include "battle/OrbitManager.h"
#include "battle/Player.h"
#include "data/ParamManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "services/GameUtils.h"

using namespace engine;

namespace {

// The reference is moved out before the slot is erased, so the caller holds the object alive while
// it is in no list. Later members shift down by one, which is why walks that erase run from the
// end.
template <class T>
RefPtr<T> takeAt(Roster<T>& roster, int i) {
    RefPtr<T> member = std::move(roster[i]);
    roster.erase(roster.begin() + i);
    return member;
}

template <class Pools>
void emptyAll(Pools& pools) {
    for (auto& pool : pools) pool.clear();
}

// What the `init` of three registries does.
bool restart(void (*reset)(), Node*& ownLayer, Node* layer) {
    // A null layer is refused before anything is touched, so the old layer and lists stay.
    if (!layer) return false;
    // This must come before the assignment, because each `reset` sets the layer pointer to null.
    reset();
    ownLayer = layer;
    return true;
}

// The two missile kinds ignore the number. Player and enemy bullets share the array, told apart by
// their row, which must be from 0 to 35.
Roster<Bullet>& poolOf(EntityType kind, int bulletId) {
    if (kind == EntityType::Missile) return BulletController::_missilePool;
    if (kind == EntityType::SkillMissile) return BulletController::_skillMissilePool;
    return BulletController::_arrBulletPool[bulletId];
}

// The roster's reference keeps the bullet alive after the local one ends, so the raw pointer that
// is returned holds good until the bullet is erased and its pool emptied.
Bullet* launch(EntityType kind, int index, Vec2 position) {
    const RefPtr<Bullet> bullet = BulletController::createOrGet(kind, index);
    if (!bullet) return nullptr;
    BulletController::_bullets.push_back(bullet);
    BulletController::_bulletLayer->addChild(bullet.get(), kBulletZ);
    bullet->setPosition(position);
    return bullet;
}

// The two bars are children of the layer, not of the enemy, so each must be taken off separately.
// The pool under the enemy's id holds it afterwards, which keeps the returned pointer valid.
EnemyBase* retireEnemy(Roster<EnemyBase>& roster, int i) {
    const RefPtr<EnemyBase> enemy = takeAt(roster, i);
    EnemyController::_arrEnemyPool[enemy->getEnemyId()].push_back(enemy);
    enemy->getHpBar()->removeFromParentWithoutCleanup();
    enemy->getHpBarBg()->removeFromParentWithoutCleanup();
    enemy->removeFromParentWithoutCleanup();
    enemy->unActiveEnemy();
    return enemy;
}

}  // namespace

// ---- Projectiles

bool BulletController::init(Node* layer) {
    return restart(reset, _bulletLayer, layer);
}

void BulletController::reset() {
    // Clearing does not need the layer: each object is detached through its own parent link.
    _bulletLayer = nullptr;
    clear();
}

RefPtr<Bullet> BulletController::createOrGet(EntityType kind, int index) {
    // This relies on the order of the codes: 0 to 3 are projectiles, and the enemies, items and
    // obstacles above them give null.
    if (kind > EntityType::EnemyBullet) return nullptr;
    return takeOrCreate(poolOf(kind, index), [=]() -> Bullet* {
        if (kind == EntityType::PlayerBullet) return PlayerBullet::create(index);
        if (kind == EntityType::Missile) return Missile::create();
        if (kind == EntityType::SkillMissile) return SkillMissile::create();
        return Bullet::isLaserRow(index) ? LaserBullet::create(index) : Bullet::create(index);
    });
}

// Takes a position from the centre of the screen and converts it, whereas the enemy's version
// passes its position on unchanged. Only plain bullets have their number shifted to a row: number
// 2 becomes row kRowOfNumberZero + 2.
Bullet* BulletController::spawnPlayerBullet(EntityType kind, Vec2 position, Vec2 velocity, int index) {
    if (kind >= EntityType::EnemyBullet) return nullptr;
    const int row = kind == EntityType::PlayerBullet ? index + PlayerBullet::kRowOfNumberZero : index;
    Bullet* bullet = launch(kind, row, GameLayer::getInstance()->toFightSpace(position));
    if (!bullet) return nullptr;
    // A skill missile does not use the velocity argument; `active` starts it instead.
    if (kind == EntityType::SkillMissile) {
        static_cast<SkillMissile*>(bullet)->active();
    } else {
        bullet->setVector(velocity);
    }
    return bullet;
}

Bullet* BulletController::spawnEnemyBullet(EntityType kind, Vec2 position, Vec2 velocity, Vec2 accel, int bulletId) {
    Bullet* bullet = kind == EntityType::EnemyBullet ? launch(kind, bulletId, position) : nullptr;
    if (!bullet) return nullptr;
    bullet->setVector(velocity);
    bullet->setAccel(accel);
    return bullet;
}

void BulletController::erase(int i) {
    const RefPtr<Bullet> bullet = takeAt(_bullets, i);
    // Lasers are not pooled, so their row's pool stays empty and a new one is made for each shot.
    if (bullet->isLaser()) return bullet->removeFromParent();
    poolOf(bullet->getType(), bullet->getBulletId()).push_back(bullet);
    bullet->removeFromParentWithoutCleanup();
    // A bullet is reset on its way into the pool, so `launch` can use it at once. Enemies are
    // reset on their way out instead.
    bullet->reset();
}

void BulletController::eraseAll() {
    walkBackwards(_bullets, erase);
}

void BulletController::clear() {
    // Erasing fills the pools, so it has to come before they are emptied.
    eraseAll();
    _missilePool.clear();
    _skillMissilePool.clear();
    emptyAll(_arrBulletPool);
}

// ---- Enemies

bool EnemyController::init(Node* layer) {
    // Only the pointer changes here: enemies already listed or pooled stay, unlike in the other
    // registries' `init`.
    _enemyLayer = layer;
    return true;
}

void EnemyController::reset() {
    _enemyLayer = nullptr;
    clear();
}

// One id's pool can hold both types, so the last freed member of the right type is searched for.
// With a normal, a last and another normal enemy pooled, a request for a last one skips index 2
// and takes index 1. Any type but these two gives null when the pool has no match.
RefPtr<EnemyBase> EnemyController::createOrGet(EntityType type, int enemyId) {
    Roster<EnemyBase>& pool = _arrEnemyPool[enemyId];
    const auto free = std::find_if(pool.rbegin(), pool.rend(), [=](EnemyBase* e) { return e->getType() == type; });
    RefPtr<EnemyBase> enemy;
    if (free != pool.rend()) {
        enemy = takeAt(pool, indexIn(pool, *free));
        enemy->reset();
    } else if (type == EntityType::NormalEnemy) {
        enemy = NormalEnemy::create(enemyId);
    } else if (type == EntityType::LastEnemy) {
        const bool isBoss = ParamManager::getEnemySize(enemyId) == EnemySize::Boss;
        enemy = isBoss ? Boss::create(enemyId) : LastEnemy::create(enemyId);
    }
    // Pooled and new enemies alike start without rotation.
    if (enemy) enemy->setRotation3D({});
    return enemy;
}

// Lists the enemy among those still entering. The pass tests contacts only for the normal and last
// rosters, so the enemy takes no part in the fight until `transfer` moves it there.
EnemyBase* EnemyController::showCaseEnemy(EntityType type, int enemyId) {
    if (!_enemyLayer) {
        logError("Classes/GameControllers, showCaseEnemy: there is no enemy layer");
        return nullptr;
    }
    const RefPtr<EnemyBase> enemy = createOrGet(type, enemyId);
    if (!enemy) return nullptr;
    (type == EntityType::LastEnemy ? _showLastEnemies : _showNorEnemies).push_back(enemy);
    _enemyLayer->addChild(enemy.get(), kEnemyZ);
    _enemyLayer->addChild(enemy->getHpBarBg(), kEnemyZ);
    _enemyLayer->addChild(enemy->getHpBar(), kEnemyZ);
    return enemy;
}

// The enemy must be in `from`: otherwise `indexIn` gives the roster's size, which is no valid
// index. Its place in the layer and its bars are untouched.
void EnemyController::transfer(EnemyBase* enemy, Roster<EnemyBase>& from, Roster<EnemyBase>& to) {
    to.push_back(takeAt(from, indexIn(from, enemy)));
}

void EnemyController::eraseEnemy(EntityType type, int i) {
    // The cleared flag tells a skill missile that still aims at this enemy that its target is
    // gone; see `victimOf`.
    retireEnemy(type == EntityType::LastEnemy ? _lastEnemies : _normalEnemies, i)->setIsExist(false);
}

void EnemyController::eraseShowNorEnemy(int i) {
    retireEnemy(_showNorEnemies, i);
}

void EnemyController::eraseShowLastEnemy(int i) {
    retireEnemy(_showLastEnemies, i);
}

void EnemyController::eraseAll() {
    walkBackwards(_normalEnemies, [](int i) { eraseEnemy(EntityType::NormalEnemy, i); });
    walkBackwards(_lastEnemies, [](int i) { eraseEnemy(EntityType::LastEnemy, i); });
    walkBackwards(_showNorEnemies, eraseShowNorEnemy);
    walkBackwards(_showLastEnemies, eraseShowLastEnemy);
}

void EnemyController::clear() {
    eraseAll();
    emptyAll(_arrEnemyPool);
}

// ---- Pickups

bool ItemController::init(Node* layer) {
    return restart(reset, _itemLayer, layer);
}

void ItemController::reset() {
    _itemLayer = nullptr;
    clear();
}

ItemBase* ItemController::spawnItem(ItemKind kind, Vec2 position) {
    // The kind's code is the index of its pool, so the array needs a slot for every kind.
    _items.push_back(takeOrCreate(_arrItemPool[static_cast<int>(kind)], [=] { return ItemBase::create(kind); }));
    ItemBase* item = _itemLayer->addChild(_items.back().get(), kItemZ);
    item->setPosition(position);
    return item;
}

void ItemController::erase(int i) {
    const RefPtr<ItemBase> item = takeAt(_items, i);
    // While an ejection runs, `stepPickup` does not let an item fall, so none may be carried over
    // into the item's next use.
    item->stopEjection();
    item->removeFromParentWithoutCleanup();
    _arrItemPool[static_cast<int>(item->getItemId())].push_back(item);
}

void ItemController::clear() {
    walkBackwards(_items, erase);
    emptyAll(_arrItemPool);
}

// ---- Obstacles

bool ObstacleController::init(Node* layer) {
    return restart(reset, _obstacleLayer, layer);
}

void ObstacleController::reset() {
    _obstacleLayer = nullptr;
    clear();
}

RefPtr<Obstacle> ObstacleController::createOrGet(EntityType type, ObstacleKind kind) {
    return takeOrCreate(_arrObstaclePool[static_cast<int>(kind)], [=] {
        Obstacle* obstacle = Obstacle::create(kind);
        obstacle->setType(type);
        return obstacle;
    });
}

Obstacle* ObstacleController::showObstacle(EntityType type, ObstacleKind kind, Vec2 position) {
    const RefPtr<Obstacle> obstacle = createOrGet(type, kind);
    _obstacles.push_back(obstacle);
    // The warning tips are added to the layer beside the obstacle, at a lower depth, and so
    // `eraseObstacle` has to remove them one by one.
    for (Node* tip : obstacle->getTips()) _obstacleLayer->addChild(tip, kWarningZ);
    obstacle->setPosition(position);
    return _obstacleLayer->addChild(obstacle.get(), kObstacleZ);
}

void ObstacleController::eraseObstacle(int i) {
    const RefPtr<Obstacle> obstacle = takeAt(_obstacles, i);
    // The fall must not go on when the obstacle is next taken from the pool.
    obstacle->stopActionByTag(ActionTag::Fall);
    for (Node* tip : obstacle->getTips()) {
        if (tip) tip->removeFromParentWithoutCleanup();
    }
    obstacle->removeFromParentWithoutCleanup();
    _arrObstaclePool[static_cast<int>(obstacle->getObstacleId())].push_back(obstacle);
}

void ObstacleController::clear() {
    walkBackwards(_obstacles, eraseObstacle);
    emptyAll(_arrObstaclePool);
}

// ---- The movement and collision pass

namespace {

constexpr float kShotReachX = 380;
constexpr float kEnemyReachX = 480;
constexpr float kFieldMargin = 60;  // above and below the screen
constexpr float kObstacleMargin = 100;
constexpr float kEntryShare = 0.65f;  // of the screen's width, to either side
constexpr float kOrbitSpeed = -300;
constexpr float kContactDamage = 500;
constexpr float kRamDamage = 9999;
constexpr float kObstacleDamage = 99999;
constexpr float kSprintReach = 240;
constexpr float kCollectDistance = 10;
constexpr float kAttractSpeed = 1000;

// Tests a box around the origin, edges included, so `reach` is half the box's width and height.
bool isWithin(Vec2 point, Vec2 reach) {
    return std::abs(point.x) <= reach.x && std::abs(point.y) <= reach.y;
}

EnemyBase* lastTouching(const Roster<EnemyBase>& enemies, const Bullet& shot) {
    const auto found = std::find_if(enemies.rbegin(), enemies.rend(), [&](EnemyBase* e) { return e->touches(shot); });
    return found == enemies.rend() ? nullptr : found->get();
}

// A skill missile can hit only its own target and passes through other enemies. For other shots, a
// normal enemy is preferred to a last one, and within a roster the latest member wins.
EnemyBase* victimOf(const Bullet& shot) {
    if (shot.getType() == EntityType::SkillMissile) {
        EnemyBase* target = static_cast<const SkillMissile&>(shot).getTarget();
        return target && target->getIsExist() && target->touches(shot) ? target : nullptr;
    }
    EnemyBase* normal = lastTouching(EnemyController::_normalEnemies, shot);
    return normal ? normal : lastTouching(EnemyController::_lastEnemies, shot);
}

// One frame's pass. Whatever it removes lives to the end of the step, so no reference here can dangle.
class Pass {
public:
    Pass(float dt, Player& player) : dt(dt), player(player), point(player.getFightPosition()) {}

    // Shots go first, so they are tested against enemies where the previous frame left them.
    // Normal enemies are steered before their own contact test. The last enemies that are still
    // entering are not visited.
    void run() {
        walkBackwards(BulletController::_bullets, [this](int i) { stepProjectile(i); });
        walkBackwards(EnemyController::_normalEnemies, [this](int i) {
            steer(*EnemyController::_normalEnemies[i]);
            stepEnemy(*EnemyController::_normalEnemies[i], i);
        });
        walkBackwards(EnemyController::_lastEnemies, [this](int i) { stepEnemy(*EnemyController::_lastEnemies[i], i); });
        walkBackwards(EnemyController::_showNorEnemies, [this](int i) { stepEnteringEnemy(i); });
        walkBackwards(ItemController::_items, [this](int i) { stepPickup(i); });
        walkBackwards(ObstacleController::_obstacles, [this](int i) { stepObstacle(i); });
    }

private:
    void hurtPlayer(float damage) {
        player.hurt(damage);
        EffectManager::createExplosion(point);
    }

    void stepProjectile(int i) {
        Bullet& shot = *BulletController::_bullets[i];
        // A shot outside the field is dropped without being moved or tested for a hit. All erasing
        // by this walk happens below, once the shot's step has returned.
        const bool spent = !isWithin(shot.getPosition(), {kShotReachX, reachY}) ||
                           (shot.getOwner() == BulletOwner::Player ? stepPlayerShot(shot) : stepEnemyShot(shot));
        if (spent) BulletController::erase(i);
    }

    // These two are true when the shot is used up.
    bool stepPlayerShot(Bullet& shot) {
        const bool isMissile = shot.getType() != EntityType::PlayerBullet;
        EnemyBase* victim = victimOf(shot);
        if (!victim) {
            // A missile works out its own course in `update`; a bullet moves in a straight line.
            // Either moves only in a frame without a hit.
            isMissile ? shot.update(dt) : shot.setPosition(shot.getPosition() + shot.getVector() * dt);
            return false;
        }
        // True means that the hit was fatal; the hit effect and sound are then left out. The shot
        // is used up either way.
        if (victim->hurt(shot.getDamage())) return true;
        if (isMissile) {
            EffectManager::createMissileHit(shot.getPosition());
        } else {
            EffectManager::createBulletExplosion(shot.getPosition());
            GameUtils::playEffect(ParamManager::getHitFileName(victim->getEnemyId()));
        }
        return true;
    }

    bool stepEnemyShot(Bullet& shot) {
        if (shot.isLaser()) {
            // A laser is not used up by a hit, so it deals its full damage again in each frame in
            // which it covers the player.
            if (static_cast<LaserBullet&>(shot).isCollided(point, player.getRadius())) hurtPlayer(shot.getDamage());
            return false;
        }
        const bool hits = shot.touches(point, player.getRadius());
        hits ? hurtPlayer(shot.getDamage()) : shot.fly(dt);
        return hits;
    }

    void steer(EnemyBase& enemy) const {
        if (LoadingScene::isExpedition()) return;
        OrbitManager::updateOrbit(enemy.getOrbitId(), enemy.getOrbitDirection(), &enemy, dt, true, true, true,
                                  kOrbitSpeed);
    }

    void stepEnemy(EnemyBase& enemy, int i) {
        // A boss can sway out of the field, and finds its own way back.
        if (!isWithin(enemy.getPosition(), {kEnemyReachX, reachY}) && !ParamManager::isBossId(enemy.getEnemyId())) {
            // The roster is chosen by type, so the type must match the list that this index came
            // from.
            EnemyController::eraseEnemy(enemy.getType(), i);
        } else if (LoadingScene::isExpedition()) {
            ram(enemy);
        } else if (enemy.touches(point, player.getRadius())) {
            EffectManager::createExplosion(point);
            enemy.hurt(kContactDamage);
            player.hurt(kContactDamage);
        }
    }

    // A sprinting player strikes at the longer reach and is not hurt. Otherwise the damage grows
    // or shrinks with the score, read here as a distance: a factor of 1.5 would give 1.5 * 500 =
    // 750.
    void ram(EnemyBase& enemy) {
        if (!enemy.touches(point, player.getIsSprint() ? kSprintReach : player.getRadius())) return;
        enemy.hurt(kRamDamage);
        if (player.getIsSprint()) return;
        const float distance = static_cast<float>(HudLayer::getInstance()->getScore());
        player.hurt(ParamManager::getEnemyAttAddParam(distance) * kContactDamage);
    }

    void stepEnteringEnemy(int i) {
        EnemyBase& enemy = *EnemyController::_showNorEnemies[i];
        // One that has missed the screen would fall for ever, and keep the stage from ending.
        if (enemy.getPosition().y < -reachY) return EnemyController::eraseShowNorEnemy(i);
        // On a 640 by 960 screen this is 416 to either side and 480 up or down, so an enemy can
        // finish its entry 96 units beyond a side edge.
        if (isWithin(enemy.getPosition(), {kEntryShare * screen.x, screen.y / 2})) enemy.showFinished();
        steer(enemy);
    }

    // The tests run from the outside in: gone from the field, out of the player's pull, close
    // enough to collect, and last the band between, where the item is drawn in.
    void stepPickup(int i) {
        ItemBase& item = *ItemController::_items[i];
        const Vec2 place = item.getPosition();
        const float distance = glm::distance(place, point);
        if (!isWithin(place, {kShotReachX, reachY})) {
            ItemController::erase(i);
        } else if (distance >= item.getAttractRadius()) {
            if (!item.hasActionWithTag(ActionTag::Ejection)) item.setPositionY(place.y - item.getItemSpeed() * dt);
        } else if (distance < kCollectDistance) {
            player.doGetItem(item.getItemId());
            ItemController::erase(i);
        } else {
            // The step is capped at the distance, so the item cannot overshoot. At dt 0.02 the
            // pull is 20 units: from 30 away 10 remain, and from 12 away it lands on the player.
            // The distance is at least 10 here, so the division is sound.
            item.setPosition(place + (point - place) * std::min(kAttractSpeed * dt, distance) / distance);
            item.stopEjection();
        }
    }

    void stepObstacle(int i) {
        const Obstacle& obstacle = *ObstacleController::_obstacles[i];
        if (obstacle.getPosition().y < -(screen.y / 2 + kObstacleMargin)) {
            ObstacleController::eraseObstacle(i);
        } else if (obstacle.touches(point, player.getRadius())) {
            hurtPlayer(kObstacleDamage);
        } else if (obstacle.getObstacleId() == ObstacleKind::Planet) {
            // The walk over the shots has ended by now, so erasing some here upsets no other
            // index.
            walkBackwards(BulletController::_bullets, [&](int j) { absorb(obstacle, j); });
        }
    }

    // Shots of either owner are swallowed, since the owner is not looked at.
    static void absorb(const Obstacle& planet, int j) {
        const Bullet& shot = *BulletController::_bullets[j];
        if (!planet.touches(shot)) return;
        EffectManager::createBulletExplosion(shot.getPosition());
        GameUtils::playEffect("hit.ogg");
        BulletController::erase(j);
    }

    const float dt;
    Player& player;
    const Vec2 point;  // the player's
    const Vec2 screen = visibleSize();
    // Members are initialised in the order of declaration, so `screen` must stay above this line.
    // A height of 960 gives 480 + 60 = 540.
    const float reachY = screen.y / 2 + kFieldMargin;
};

}  // namespace

void GameController::update(float dt, Player* player) {
    // A new pass each frame reads the player's position and the screen size once, and all its
    // tests share them. The player must not be null.
    Pass(dt, *player).run();
}
