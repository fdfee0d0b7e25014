/*
 * Looks up table rows by position and computes tuning values from small formulas. The plain
 * lookups return a pointer straight into the constant tables, and only the one for player gun
 * layouts checks its range. Expedition and background values come from local tables through
 * bonusAt and speedOf, which fall back to a default when nothing matches. Apart from arguments and
 * tables, the one input is the player's progress, read for the pass reward.
 */
#include "data/ParamManager.h"

#include "data/ParamTables.h"
#include "data/UserDataManager.h"

namespace {

struct BandBonus {
    float hpFactor;
    float attackFactor;
};

// By distance band.
constexpr BandBonus kBandBonuses[] = {{0.5f, 1}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {8, 8}, {10, 10}};

struct LayerSpeed {
    float x;
    float y;
};

// By background layer, from 1.
constexpr LayerSpeed kLayerSpeeds[] = {{0.05f, 0.4f}, {0.1f, 0.6f}, {0.2f, 1}, {0.3f, 1.5f}};

constexpr const char* kWingManModels[kPlaneCount] = {
    "plane/User_Plane_Red_LJ",
    "plane/User_Plane_blue_LJ",
    "plane/User_Plane_Yellow_LJ",
    "plane/User_Plane_purple_LJ",
};

// Bands include from and exclude to, so a distance on a border belongs to the later band, and a
// negative to means no upper bound. The band's id indexes kBandBonuses, which therefore needs an
// entry for each of the seven bands.
BandBonus bonusAt(float distance) {
    for (const _EndlessWaveInfo& band : g_arrEndlessWaveInfo) {
        if (band.from <= distance && (distance < band.to || band.to < 0)) return kBandBonuses[band.id];
    }
    return kBandBonuses[0];
}

LayerSpeed speedOf(int layer) {
    return layer >= 1 && layer <= std::ssize(kLayerSpeeds) ? kLayerSpeeds[layer - 1] : LayerSpeed{};
}

}  // namespace

const _EnemyParam* ParamManager::getEnemyParam(int enemyId) {
    return &g_arrEnemyInfo[enemyId];
}

const _LauncherInfo* ParamManager::getLauncherParam(int launcherId) {
    return &g_arrLauncherInfo[launcherId];
}

const _BulletParam* ParamManager::getBulletParam(int bulletId) {
    return &g_arrBulletsParam[bulletId];
}

const _SceneInfo* ParamManager::getSceneInfo(int sceneId) {
    return &g_arrSceneInfo[sceneId];
}

const _PlayerPlaneInfo* ParamManager::getPlayerPlaneInfo(int planeId) {
    return &g_arrPlayerPlaneInfo[planeId];
}

const _SceneObstacleInfo* ParamManager::getObstacleSceneInfo(int sceneId) {
    return &g_arrSceneObstacleInfo[sceneId];
}

const _MeteorWaveInfo* ParamManager::getMeteorWaveInfo(int pattern) {
    return &g_arrMeteorInfo[pattern];
}

const _EndlessWaveInfo* ParamManager::getEndlessWaveInfo(int band) {
    return &g_arrEndlessWaveInfo[band];
}

const _FormationInfo* ParamManager::getFormationInfo(int formationId) {
    return &g_arrFormationInfo[formationId];
}

const _WaveInfo* ParamManager::getNorWaveInfo(int sceneId) {
    // Stage 2 starts at row 2 * 30 = 60, and the caller may step through 30 rows from there.
    return &g_arrNorWaveInfo[sceneId * kWaveRowsPerStage];
}

const _WaveInfo* ParamManager::getLastWaveInfo(int sceneId) {
    return &g_arrLastWaveInfo[sceneId * kWaveRowsPerStage];
}

const _PlayerLauncherParam* ParamManager::getPlayerLauncherParam(int layoutId) {
    if (layoutId < 0 || layoutId >= std::ssize(g_arrPlayerLauncherParam)) return nullptr;
    return &g_arrPlayerLauncherParam[layoutId];
}

float ParamManager::getCrazyDurTime(int level) {
    return level + 4.0f;
}

float ParamManager::getProtectDurTime(int level) {
    return level + 7.0f;
}

float ParamManager::getSkillKillDamage(int level) {
    return 10000 + 2000.0f * level;
}

int ParamManager::getPassRewardGold(int sceneId) {
    // The stored pass id acts as the first stage not yet cleared: at 5, stages 0 to 4 pay nothing
    // and stage 5 pays. Ask before that id moves on, or the stage counts as passed.
    return getPassRewardGold(sceneId, sceneId < UserDataManager::sharedUserDataManager()->getPassId());
}

int ParamManager::getPassRewardGold(int sceneId, bool passed) {
    if (passed) return 0;
    // Stages 3, 7, 11 and so on close a chapter of four and pay 200.
    return sceneId % kStagesPerChapter == kStagesPerChapter - 1 ? 200 : 100;
}

EnemySize ParamManager::getEnemySize(int enemyId) {
    if (enemyId >= 0 && enemyId <= 8) return EnemySize::Small;
    if (enemyId <= 20) return EnemySize::Medium;
    if (enemyId <= 35) return EnemySize::Large;
    if (enemyId <= 59) return EnemySize::Boss;
    return enemyId == 66 || enemyId == 67 ? EnemySize::Medium : EnemySize::Small;
}

bool ParamManager::isBossId(int enemyId) {
    return getEnemySize(enemyId) == EnemySize::Boss;
}

const char* ParamManager::getHitFileName(int enemyId) {
    return enemyId % 2 == 0 ? "hit_2.ogg" : "hit_1.ogg";
}

float ParamManager::getShootRatioByWave(int wave) {
    if (wave <= 4) return 0.2f;
    if (wave <= 9) return 0.4f;
    if (wave <= 14) return 0.6f;
    return 1;
}

bool ParamManager::isWingManBullet(int bulletId) {
    return bulletId == 16 || bulletId == 21 || bulletId == 26 || bulletId == 31;
}

int ParamManager::getMissileLauncherId(int planeId, int fireLevel) {
    // Plane 2 at fire level 3 gives 201 + 4 + 1 = 206, and at level 2 or below 205. These ids lie
    // beyond the 40 gun layouts, so getPlayerLauncherParam returns null for them.
    return 201 + 2 * planeId + (fireLevel > 2 ? 1 : 0);
}

const char* ParamManager::getWingManFileName(int index) {
    return index >= 0 && index < kPlaneCount ? kWingManModels[index] : "";
}

float ParamManager::getEnemyHpAddParam(float distance) {
    // The caller applies 1 + this value, so the first band's factor of 0.5 becomes -0.5 and halves
    // the hit points.
    return bonusAt(distance).hpFactor - 1;
}

float ParamManager::getEnemyAttAddParam(float distance) {
    return bonusAt(distance).attackFactor;
}

float ParamManager::getBgXSpeedRatio(int layer) {
    return speedOf(layer).x;
}

float ParamManager::getBgYSpeedRatio(int layer) {
    return speedOf(layer).y;
}

float ParamManager::getBgScale(int layer) {
    // Layer 4 scales to 1.39 * 1.3 = 1.807. An unknown layer has speed 0 and keeps 1.39.
    return 1.39f * (1 + getBgXSpeedRatio(layer));
}
