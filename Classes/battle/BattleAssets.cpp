#include "battle/BattleAssets.h"

#include <span>

#include "battle/BgLayer.h"
#include "battle/Boss.h"
#include "battle/EffectSprite3D.h"
#include "battle/ItemBase.h"
#include "battle/LoadingScene.h"
#include "battle/Obstacle.h"
#include "battle/Player.h"

#include "data/ParamManager.h"
#include "data/ParamTables.h"
#include "engine/render/Picture.h"
#include "engine/text/Label.h"
#include "services/ParticleManager.h"

using namespace engine;

void loadAnimation(const std::string& path) {
    frames().addSheet(path + ".plist");
    skeletons().addFile(path + ".xml");
}

Skeleton* createAnimation(const std::string& path) {
    loadAnimation(path);
    return Skeleton::create(path.substr(path.rfind('/') + 1));
}

ParticleSystem* createParticles(std::string_view key, std::string_view picture) {
    return ParticleSystem::create(ParticleManager::getInstance()->GetPlistData(key), picture);
}

// A model or node that is made and dropped leaves its files in the caches.

void preloadEnemies() {
    for (const _EnemyParam& row : g_arrEnemyInfo) {
        if (!ParamManager::isBossId(row.id)) EffectSprite3D::createFromBaseName(row.model);
    }
    if (LoadingScene::isExpedition()) return;
    const _SceneInfo* stage = ParamManager::getSceneInfo(LoadingScene::m_curSceneId);
    for (const _WaveInfo& wave : std::span(ParamManager::getLastWaveInfo(stage->id), stage->lastWaveCount)) {
        if (ParamManager::isBossId(wave.enemyId)) Boss::createModel(*ParamManager::getEnemyParam(wave.enemyId));
    }
}

void preloadPlanes() {
    for (const int planeId : {LoadingScene::m_curPlaneId, Player::kSuperPlaneId}) {
        Model::create(STR_PLANE_FILE[planeId]);
        EffectSprite3D::createFromBaseName(ParamManager::getWingManFileName(planeId));
        Player::flameFrames(planeId);
    }
}

void preloadPickupsAndObstacles() {
    for (int kind = 0; kind <= static_cast<int>(ItemKind::Life); ++kind) ItemBase::create(ItemKind{kind});
    for (const char* picture : Obstacle::kPictures) textures().load(picture);
}

void preloadAnnouncements() {
    loadAnimation("textEffect/jinggao");
    loadAnimation("textEffect/piaowenzi");
    BitmapLabel::create("", kMilestoneFont);
    for (const char* picture : {kMilestoneUnitPicture, kStrikeChargePicture, "ui/guide.png"}) textures().load(picture);
}

void preloadBackdrop() {
    for (int layer = 1; layer <= 3; ++layer) textures().load(BgLayer::pictureFile(BgLayer::idForBattle(), layer));
}
