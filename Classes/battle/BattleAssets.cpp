/*
 * Builds the battle's animations and particles on request, and fills the engine's caches before
 * the fight. The preloaders create objects and drop them at once, or load textures directly. What
 * they read depends on the battle set up in LoadingScene, so its scene and plane must be chosen
 * first.
 */
#include "battle/BattleAssets.h"

#include <set>
#include <span>

#include "battle/BattleCodes.h"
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
    // "textEffect/jinggao" gives "jinggao". Without a slash, npos + 1 wraps round to 0 and the
    // whole path is the name.
    return Skeleton::create(path.substr(path.rfind('/') + 1));
}

ParticleSystem* createParticles(std::string_view key, std::string_view picture) {
    return ParticleSystem::create(ParticleManager::getInstance()->GetPlistData(key), picture);
}

// A model or node that is made and dropped leaves its files in the caches.

namespace {

// Those that the stage's waves and its rows of obstacles send.
std::set<int> enemiesOfStage(int sceneId) {
    const _SceneInfo* stage = ParamManager::getSceneInfo(sceneId);
    // A set, so an enemy sent by several waves is loaded once.
    std::set<int> enemies;
    for (const _WaveInfo& wave : std::span(ParamManager::getNorWaveInfo(stage->id), stage->norWaveCount))
        enemies.insert(wave.enemyId);
    for (const _WaveInfo& wave : std::span(ParamManager::getLastWaveInfo(stage->id), stage->lastWaveCount))
        enemies.insert(wave.enemyId);
    for (const _ObstacleWaveInfo& wave : ParamManager::getObstacleSceneInfo(sceneId)->waves) {
        // Rows without a phase or an enemy are passed over.
        if (wave.phaseSlot != kNoSlot && wave.enemyId >= 0) enemies.insert(wave.enemyId);
    }
    return enemies;
}

}  // namespace

// An expedition may send any enemy but a boss; a stage reads only the models of those that its waves send.
void preloadEnemies() {
    // The boss branch serves stages only, as the expedition loop leaves bosses out.
    const auto preload = [](const _EnemyParam& row) {
        if (ParamManager::isBossId(row.id)) {
            Boss::createModel(row);
        } else {
            EffectSprite3D::createFromBaseName(row.model);
        }
    };
    if (LoadingScene::isExpedition()) {
        for (const _EnemyParam& row : g_arrEnemyInfo) {
            if (!ParamManager::isBossId(row.id)) preload(row);
        }
        return;
    }
    for (const int enemy : enemiesOfStage(LoadingScene::m_curSceneId)) preload(*ParamManager::getEnemyParam(enemy));
}

void preloadPlanes() {
    for (const int planeId : {LoadingScene::m_curPlaneId, Player::kSuperPlaneId}) {
        Model::create(STR_PLANE_FILE[planeId]);
        EffectSprite3D::createFromBaseName(ParamManager::getWingManFileName(planeId));
        Player::flameFrames(planeId);
    }
}

void preloadPickupsAndObstacles() {
    // Life has the highest code, so it ends the loop; a kind added after it would not be
    // preloaded.
    for (int kind = 0; kind <= static_cast<int>(ItemKind::Life); ++kind) ItemBase::create(ItemKind{kind});
    for (const char* picture : Obstacle::kPictures) textures().load(picture);
}

void preloadAnnouncements() {
    loadAnimation("textEffect/jinggao");
    loadAnimation("textEffect/piaowenzi");
    // An empty label is enough to bring in the font.
    BitmapLabel::create("", kMilestoneFont);
    for (const char* picture : {kMilestoneUnitPicture, kStrikeChargePicture, "ui/guide.png"}) textures().load(picture);
}

void preloadBackdrop() {
    for (int layer = 1; layer <= 3; ++layer) textures().load(BgLayer::pictureFile(BgLayer::idForBattle(), layer));
}
