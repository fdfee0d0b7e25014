// Hands out rows of the parameter tables, and the tuning values that derive from them.
#pragma once

#include "data/Params.h"

enum class EnemySize { Small = 0, Medium = 1, Large = 2, Boss = 3 };

class ParamManager {
public:
    // The id is the index, and the caller keeps it in range.
    static const _EnemyParam* getEnemyParam(int enemyId);
    static const _LauncherInfo* getLauncherParam(int launcherId);
    static const _BulletParam* getBulletParam(int bulletId);
    static const _SceneInfo* getSceneInfo(int sceneId);
    static const _PlayerPlaneInfo* getPlayerPlaneInfo(int planeId);
    static const _SceneObstacleInfo* getObstacleSceneInfo(int sceneId);
    static const _MeteorWaveInfo* getMeteorWaveInfo(int pattern);
    static const _EndlessWaveInfo* getEndlessWaveInfo(int band);
    static const _FormationInfo* getFormationInfo(int formationId);
    // The first of the stage's kWaveRowsPerStage rows.
    static const _WaveInfo* getNorWaveInfo(int sceneId);
    static const _WaveInfo* getLastWaveInfo(int sceneId);
    // Null for the launchers that have no gun layout: the crystal burst and the missiles.
    static const _PlayerLauncherParam* getPlayerLauncherParam(int layoutId);

    // Seconds of frenzy and of shield at a skill level.
    static float getCrazyDurTime(int level);
    static float getProtectDurTime(int level);
    static float getSkillKillDamage(int level);

    // Only the first clearing of a stage pays.
    static int getPassRewardGold(int sceneId);
    static int getPassRewardGold(int sceneId, bool passed);

    static EnemySize getEnemySize(int enemyId);
    static bool isBossId(int enemyId);
    static const char* getHitFileName(int enemyId);
    // The chance that a normal enemy fires when its turn comes.
    static float getShootRatioByWave(int wave);

    static bool isWingManBullet(int bulletId);
    static int getMissileLauncherId(int planeId, int fireLevel);
    static const char* getWingManFileName(int index);

    // In expedition mode hit points are multiplied by 1 + the first, contact damage by the second.
    static float getEnemyHpAddParam(float distance);
    static float getEnemyAttAddParam(float distance);

    static float getBgXSpeedRatio(int layer);
    static float getBgYSpeedRatio(int layer);
    static float getBgScale(int layer);
};
