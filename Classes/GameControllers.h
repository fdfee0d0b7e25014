// The registries through which every object enters and leaves the fight layer, their pools, and the pass that moves
// the objects and settles their contacts. Lists are walked from the end, so that the current member can be erased.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "battle/Bullet.h"
#include "battle/EnemyBase.h"
#include "battle/ItemBase.h"
#include "battle/Obstacle.h"

class Player;

template <class T>
using Roster = std::vector<engine::RefPtr<T>>;

template <class T>
int indexIn(const Roster<T>& roster, const engine::Node* member) {
    return static_cast<int>(std::ranges::find(roster, member, &engine::RefPtr<T>::get) - roster.begin());
}

// Calls visit(index) for every member. A visit may erase its own.
template <class T, class Visit>
void walkBackwards(const Roster<T>& roster, Visit visit) {
    for (int i = static_cast<int>(roster.size()) - 1; i >= 0; --i) visit(i);
}

// The member that was freed last, or else a new one.
template <class T, class Create>
engine::RefPtr<T> takeOrCreate(Roster<T>& pool, Create create) {
    if (pool.empty()) return create();
    engine::RefPtr<T> member = std::move(pool.back());
    pool.pop_back();
    return member;
}

// The drawing order within the fight layer.
enum FightDepth { kWarningZ = 4, kObstacleZ, kEnemyZ, kExplosionZ, kBulletZ, kItemZ };

class BulletController {
public:
    static inline engine::Node* _bulletLayer = nullptr;
    static inline Roster<Bullet> _bullets;
    static inline Roster<Bullet> _missilePool;
    static inline Roster<Bullet> _skillMissilePool;
    static inline std::array<Roster<Bullet>, 36> _arrBulletPool;  // by bullet row

    static bool init(engine::Node* layer);
    static void reset();
    static engine::RefPtr<Bullet> createOrGet(EntityType kind, int index);
    // The position is from the centre of the screen, and `index` is a gun's bullet number.
    static Bullet* spawnPlayerBullet(EntityType kind, engine::Vec2 position, engine::Vec2 velocity, int index);
    static Bullet* spawnEnemyBullet(EntityType kind, engine::Vec2 position, engine::Vec2 velocity, engine::Vec2 accel,
                                    int bulletId);
    static void erase(int i);
    static void eraseAll();
    static void clear();
};

class EnemyController {
public:
    static inline engine::Node* _enemyLayer = nullptr;
    // Enemies that fly in, or fall, and neither collide nor fire.
    static inline Roster<EnemyBase> _showNorEnemies;
    static inline Roster<EnemyBase> _showLastEnemies;
    static inline Roster<EnemyBase> _normalEnemies;
    static inline Roster<EnemyBase> _lastEnemies;
    static inline std::array<Roster<EnemyBase>, 68> _arrEnemyPool;  // by enemy id, both types together

    static bool init(engine::Node* layer);
    static void reset();
    static engine::RefPtr<EnemyBase> createOrGet(EntityType type, int enemyId);
    // The caller places the enemy and starts its flight.
    static EnemyBase* showCaseEnemy(EntityType type, int enemyId);
    static void transfer(EnemyBase* enemy, Roster<EnemyBase>& from, Roster<EnemyBase>& to);
    static void eraseEnemy(EntityType type, int i);
    static void eraseShowNorEnemy(int i);
    static void eraseShowLastEnemy(int i);
    static void eraseAll();
    static void clear();
};

class ItemController {
public:
    static inline engine::Node* _itemLayer = nullptr;
    static inline Roster<ItemBase> _items;
    static inline std::array<Roster<ItemBase>, 5> _arrItemPool;  // by kind

    static bool init(engine::Node* layer);
    static void reset();
    static ItemBase* spawnItem(ItemKind kind, engine::Vec2 position);
    static void erase(int i);
    static void clear();
};

class ObstacleController {
public:
    static inline engine::Node* _obstacleLayer = nullptr;
    static inline Roster<Obstacle> _obstacles;
    static inline std::array<Roster<Obstacle>, 2> _arrObstaclePool;  // by kind

    static bool init(engine::Node* layer);
    static void reset();
    static engine::RefPtr<Obstacle> createOrGet(EntityType type, ObstacleKind kind);
    static Obstacle* showObstacle(EntityType type, ObstacleKind kind, engine::Vec2 position);
    static void eraseObstacle(int i);
    static void clear();
};

class GameController {
public:
    static void update(float dt, Player* player);
};
