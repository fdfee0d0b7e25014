// The explosions and hit flashes of the fight layer, and their pools.
#pragma once

#include "GameControllers.h"
#include "engine/skeleton/Skeleton.h"

// Plays once, and goes back to its pool.
class Explosion : public engine::Node {
public:
    void createExplosion(engine::Node* parent, engine::Vec2 point);
    void recycle();

protected:
    bool init(float scale, Roster<Explosion>& ownPool);

private:
    engine::Skeleton* armature = nullptr;
    Roster<Explosion>* pool = nullptr;
};

class SmallExplosion : public Explosion {
public:
    static SmallExplosion* create() { return engine::make<SmallExplosion>(); }
    bool init();
};

class BigExplosion : public Explosion {
public:
    static BigExplosion* create() { return engine::make<BigExplosion>(); }
    bool init();
};

class BulletExplosion : public engine::Node {
public:
    static BulletExplosion* create() { return engine::make<BulletExplosion>(); }
    bool init();

    void showExplosion(engine::Node* parent, engine::Vec2 point);
    void explosionFinished();

private:
    engine::Node* flash = nullptr;
};

class EffectManager {
public:
    static inline engine::Node* _effectLayer = nullptr;
    static inline Roster<Explosion> _smallExplPool;
    static inline Roster<Explosion> _bigExplPool;
    static inline Roster<BulletExplosion> _bulletExplPool;

    static void setLayer(engine::Node* layer);
    // Forgets the layer and empties the pools.
    static void reset();

    // Without a layer these do nothing.
    static void createExplosion(engine::Vec2 point);
    static void createBigExplosion(engine::Vec2 point);
    static void createBulletExplosion(engine::Vec2 point);
    // A small explosion with its sound, on an enemy that survives a missile or the strike.
    static void createMissileHit(engine::Vec2 point);

    // The delay runs on the battlefield, and ends with it.
    static void createExplosion(engine::Vec2 point, float seconds);
    static void createBigExplosion(engine::Vec2 point, float seconds);
};
