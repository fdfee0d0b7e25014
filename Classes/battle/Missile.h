// The player's missiles. The pass calls their `update`, and their speed is a distance an update.
// A missile holds its target, which may have died or been pooled since.
#pragma once

#include "battle/Bullet.h"
#include "battle/EnemyBase.h"

// Homes on a random enemy, and hits whichever it meets.
class Missile : public Bullet {
public:
    // The outlined body; null if it cannot be read.
    static engine::Node* createModel();
    static Missile* create() { return engine::make<Missile>(); }
    bool init();

    void update(float dt) override;
    void reset() override;

    GameEntity* getTarget() const { return target; }
    void setTarget(GameEntity* entity) { target = entity; }

private:
    void turnToTarget(float dt);

    engine::RefPtr<GameEntity> target;
    float spinRate = 0;
    float spinAngle = 0;
    float speed = 0;
};

// Prefers an enemy at which no other aims, and hits only that one.
class SkillMissile : public Bullet {
public:
    static SkillMissile* create() { return engine::make<SkillMissile>(); }
    bool init();

    // Gives it its look.
    void active();
    void update(float dt) override;
    void updateTarget();
    void reset() override;

    EnemyBase* getTarget() const { return target; }
    void setTarget(EnemyBase* enemy) { target = enemy; }

private:
    static constexpr float kStartSpeed = 5;

    void dropTarget();

    engine::RefPtr<EnemyBase> target;
    float speed = kStartSpeed;
};
