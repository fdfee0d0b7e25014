// The rules of the player's guns that the battle and the hub's showcase share.
#pragma once

#include <array>

#include "data/Params.h"

// The velocity of a gun in a layout's n-th volley. The last two guns of two frenzy layouts sweep, mirroring each other.
engine::Vec2 gunVelocity(const _PlayerLauncherParam& layout, int gun, int volley);

// The crystal burst's eight directions, clockwise from straight up. Each gun stands kBurstReach times its own out.
inline constexpr std::array<engine::Vec2, 8> kBurstRing{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
inline constexpr float kBurstReach = 40;

constexpr int burstBulletNumber(int planeId) {
    return 5 * planeId + 12;
}
