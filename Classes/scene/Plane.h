// The red plane of the title screen, which unfolds and then wobbles gently.
#pragma once

#include <numbers>

#include "battle/GameEntity.h"

class Plane : public GameEntity {
public:
    // The wobble about x and about z: its speed, and its amplitude in degrees.
    static constexpr float pXW = 1.1f, pXA = 1;
    static constexpr float pZW = 1, pZA = 7;

    static Plane* create() { return engine::make<Plane>(); }
    bool init();

    void update(float dt) override;

private:
    float wobblePhase = std::numbers::pi_v<float> / 2;
    engine::Vec3 baseRotation{-105, 159, 9};
};
