// The parameter tables themselves. The game reads them through ParamManager.
#pragma once

#include <array>

#include "data/Params.h"

using WaveTable = std::array<_WaveInfo, kStageCount * kWaveRowsPerStage>;

// Without an earlier extern declaration, a const or constexpr table has internal linkage and other
// files could not link to it, so the file that defines one must include this header first.
extern const std::array<_EnemyParam, 68> g_arrEnemyInfo;
extern const std::array<_LauncherInfo, 16> g_arrLauncherInfo;
extern const std::array<_BulletParam, 36> g_arrBulletsParam;
extern const std::array<_PlayerPlaneInfo, kPlaneCount> g_arrPlayerPlaneInfo;
extern const std::array<_PlayerLauncherParam, 40> g_arrPlayerLauncherParam;
extern const std::array<_SceneInfo, kStageCount> g_arrSceneInfo;
// 48 stages of 30 rows make 1440, and stage 2 owns rows 60 to 89.
extern const WaveTable g_arrNorWaveInfo;
extern const WaveTable g_arrLastWaveInfo;
extern const std::array<_SceneObstacleInfo, kStageCount> g_arrSceneObstacleInfo;
extern const std::array<_FormationInfo, 15> g_arrFormationInfo;
extern const std::array<_MeteorWaveInfo, 29> g_arrMeteorInfo;
extern const std::array<_EndlessWaveInfo, 7> g_arrEndlessWaveInfo;
