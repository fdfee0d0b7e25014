// The rows of the compiled-in parameter tables. A row's id is its index, and whatever a row leaves out is zero.
#pragma once

#include <array>

#include "engine/base/Math.h"

inline constexpr int kPlaneCount = 4;
inline constexpr int kStageCount = 48;
inline constexpr int kStagesPerChapter = 4;
inline constexpr int kExpeditionSceneId = 24;
inline constexpr int kWaveRowsPerStage = 30;

// One enemy type. A boss is two rows: an even id for its first phase and the next id for its second.
struct _EnemyParam {
    int id;
    int crystalCount;  // purple crystals thrown out when the crystal roll succeeds
    int launcherCount;
    std::array<int, 12> launcherIds;  // fire patterns, in the order they run
    std::array<int, 12> bulletIds;    // what the pattern at the same position shoots
    int size;
    int score;
    float hp;  // before the add of the stage or the distance band
    float crystalChance;
    float greenCrystalChance;
    float firePowerChance;
    float frenzyChance;
    float lifeChance;
    float cycleRest;         // seconds between the last pattern and the first
    float launcherInterval;  // seconds; 0 is every step
    const char* model;       // path without its extension
};

// One enemy fire pattern.
struct _LauncherInfo {
    int id;
    int shots;  // launchings in one run
    float speed;
    float acceleration;
    float interval;  // seconds between launchings
};

struct _BulletParam {
    int kind;
    float damage;
    float radius;
    int spare;
};

// What a player plane fights with. The layouts are rows of g_arrPlayerLauncherParam; intervals are seconds.
struct _PlayerPlaneInfo {
    int id;
    std::array<int, 6> fireLayouts;  // by fire level
    int rampageLayout;
    std::array<int, 3> wingLayouts;  // for 2, 4 and 6 wing planes
    int burstLauncherId;
    float shotInterval;
    float missileInterval;
    float wingInterval;
    float baseHp;
    float missileDamage;
    float attackGrowth;  // per plane level
    float hpGrowth;
    std::array<float, 2> spare;
};

// The guns that the player's side fires together in one volley.
struct _PlayerLauncherParam {
    int id;
    int gunCount;
    std::array<int, 16> bulletNumbers;        // the bullet row is the number + 8
    std::array<engine::Vec2, 16> offsets;     // from the firing plane
    std::array<engine::Vec2, 16> velocities;  // units a second
};

// One stage.
struct _SceneInfo {
    int id;
    int chapter;           // from 1
    int stageInChapter;    // from 1
    float enemyHpAdd;      // hit points are multiplied by 1 + this
    float enemyAttackAdd;  // bullet damage is multiplied by 1 + this
    int spare1;
    int spare2;
    float spare3;
    int lastEnemyCap;  // a closing wave starts only while fewer closing enemies are alive
    int lastWaveCount;
    float spare4;
    int norEnemyCap;  // a normal wave starts only while fewer enemies of any kind are alive
    int norWaveCount;
};

// One normal or closing wave.
struct _WaveInfo {
    int index;
    int entry;  // a normal wave's direction, a closing wave's entry style
    int route;  // a normal wave's flight path, a closing wave's formation
    int enemyId;
    int count;
};

// One scripted obstacle wave. In each integer, -1 means none.
struct _ObstacleWaveInfo {
    int phaseSlot;  // 0 before the normal waves, 1 before the boss, 2 before the win
    int count;      // rows, or groups of meteor patterns
    int talkBefore;
    int talkAfter;
    int enemyId;
    int spare;
    float speed;  // units a second
    float rowSpacing;
};

struct _SceneObstacleInfo {
    int id;
    std::array<_ObstacleWaveInfo, 3> waves;  // planet rows, enemy rows, meteor shower
};

// One expedition formation.
struct _FormationInfo {
    int id;
    int count;
    std::array<engine::Vec2, 6> positions;  // x from the centre of the screen, y from its top edge
};

// Meteors that fall together.
struct _MeteorWaveInfo {
    int spare;
    int count;
    std::array<engine::Vec2, 3> positions;  // x is the column in which a meteor falls
};

// Both bounds are inclusive.
template <typename T>
struct ParamRange {
    T min;
    T max;
};

// One distance band of expedition mode.
struct _EndlessWaveInfo {
    int id;
    float from;
    float to;  // exclusive; negative when the band has no end
    ParamRange<int> formationId;
    ParamRange<int> enemyCount;
    ParamRange<float> delay;  // seconds to the next wave
    ParamRange<float> speed;  // units a second
    ParamRange<int> enemyId;
};
