// The base of every plane: an entity that has hit points and can die.
#pragma once

#include "battle/GameEntity.h"

class AirCraft : public GameEntity {
public:
    // True when the hit left it without hit points; `die` has then run.
    virtual bool hurt(float damage);
    virtual void die() {}
    virtual void move(float speed, float /*turn*/) { forward(speed); }
    virtual void shoot(float /*dt*/) {}
    virtual void reset() { alive = true; }

    bool getIsAlive() const { return alive; }
    void setIsAlive(bool value) { alive = value; }
    float getHp() const { return hp; }

protected:
    bool alive = true;
    int score = 0;
    float hp = 0;
};
