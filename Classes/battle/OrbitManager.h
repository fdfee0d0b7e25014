// The curves on which normal enemies cross the field, and the formations into which last enemies fly.
// Direction 0 enters at the left edge, any other at the right.
#pragma once

#include <initializer_list>

#include "battle/EnemyBase.h"

inline constexpr int kFormationCount = 20;

extern const std::array<std::array<engine::Vec2, 6>, kFormationCount> g_arrLastPlaneFormation;
// How many of a formation's slots its bounds are taken from. A wave may fill more.
extern const std::array<int, kFormationCount> g_arrLastPlaneFormationSize;

class OrbitManager {
public:
    static engine::Vec2 getPositionByX(int orbitId, float x);
    static float getTangentByX(int orbitId, float x);
    // The rotation at which a negative speed leads along the curve.
    static float getNormalPlaneAngle(int orbitId, int direction, float x);

    // A wave's members queue up outside the screen by their index.
    static void initNormalPlaneOrbit(int orbitId, int direction, int index, EnemyBase* enemy);
    static void initNormalPlaneOrbit(int orbitId, int direction, std::initializer_list<EnemyBase*> wave);
    // The flight ends with the enemy's `showFinished`.
    static void initLastPlaneOrbit(int entryStyle, int formationId, int index, EnemyBase* enemy);
    static void initLastPlaneOrbit(int entryStyle, int formationId, std::initializer_list<EnemyBase*> wave);

    static void updateOrbit(int orbitId, int direction, GameEntity* node, float dt, bool turn, bool bank, bool move,
                            float speed);
    // The smallest x, the largest x and the smallest y.
    static engine::Vec3 getMaxXMinXMinY(int count, const engine::Vec2* points);
};
