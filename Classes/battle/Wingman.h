// A wing plane: it trails the player's plane and fires one gun. Nothing collides with it.
#pragma once

#include "battle/AirCraft.h"
#include "battle/PlayerBulletLauncher.h"

class Wingman : public AirCraft {
public:
    static Wingman* create(int planeId, int index, int layoutId) {
        return engine::make<Wingman>(planeId, index, layoutId);
    }
    bool init(int planeId, int index, int layoutId);

    void shoot(float /*dt*/) override { runner->launch(); }

private:
    WMBulletLauncher* runner = nullptr;
};
