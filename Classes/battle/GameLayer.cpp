// The battlefield's making, its frame and its backdrop.
#include "battle/GameLayer.h"

#include "GameControllers.h"
#include "battle/BattleAssets.h"
#include "battle/BgLayer.h"
#include "battle/Explosions.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Player.h"
#include "data/ItemIds.h"
#include "data/ParamManager.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/particle/MotionStreak.h"
#include "store/Store.h"

using namespace engine;

namespace {

// A sprint covers about 400 of distance: 6 seconds at 66.67.
constexpr float kSprintSeconds = 6;
constexpr float kSprintDistanceRate = 66.666664f;  // a second
constexpr float kScrollPerDistance = 8;
constexpr float kHurry = 5;  // the scroll's factor in a sprint, and again before a boss
constexpr float kFightLayerSlide = 0.3f;
constexpr int kTileLayer = 4;
constexpr int kPlayGuideStep = 9;

}  // namespace

GameLayer::GameLayer() {
    // Set this early so that whatever init makes can already find the battlefield through
    // getInstance.
    instance = this;
    setContentSize({});  // so that it zooms and tilts about its origin
}

GameLayer::~GameLayer() {
    // If a newer battlefield has taken over the instance, the controllers and pools now serve that
    // one and must not be emptied here.
    if (instance != this) return;
    instance = nullptr;
    removeEntity();
}

// The order matters: updateBg reads the plane's position and moves the fight layer, so both must
// exist before it is called. Its call with 0 puts the backdrop in place before the first frame.
bool GameLayer::init() {
    hudLayer = HudLayer::getInstance();
    sceneInfo = ParamManager::getSceneInfo(LoadingScene::m_curSceneId);
    norWaves = ParamManager::getNorWaveInfo(sceneInfo->id);
    lastWaves = ParamManager::getLastWaveInfo(sceneInfo->id);
    initBackdrop();
    if (!initPlayer()) return false;
    every(kStepSeconds, [this](float dt) { gameMaster(dt); }, {.delay = 2});
    initFightLayer();
    startUpdates();
    flyPlayerIn();
    initObstacleLaucher();
    updateBg(0);
    return true;
}

void GameLayer::initBackdrop() {
    const int bgId = BgLayer::idForBattle();
    // The parameter tables count layers from 1 and the drawing order from 0. The counter moves on
    // only in the scale's lookup, the last use of it in each round.
    for (int layer = 1; Sprite*& picture : bgLayers) {
        picture = addChild(BgLayer::createPicture(bgId, layer), layer - 1);
        picture->setScale(ParamManager::getBgScale(layer++));
    }
    bgLayers.back()->setVisible(bgId != 3);
    bgTileLayer = addChild(BgLayer::create(bgId), kTileZ);
    bgTileLayer->setPosition({0, -visibleSize().y / 2});
}

bool GameLayer::initPlayer() {
    player = Player::create();
    if (!player) return false;
    player->setTrail(addChild(MotionStreak::create(0.4f, 1, 15, {82, 255, 253}, "streak.png"), kPlaneZ));
    player->setEmissionPart(addChild(createParticles("emissionPart", "engine.jpg"), kPlaneZ));
    addChild(player, kPlaneZ);
    return true;
}

void GameLayer::initFightLayer() {
    // The controllers and effects share this layer, and removeEntity resets the same five.
    fightLayer = addChild(Node::create(), kFightZ);
    BulletController::init(fightLayer);
    EnemyController::init(fightLayer);
    ItemController::init(fightLayer);
    ObstacleController::init(fightLayer);
    EffectManager::setLayer(fightLayer);
}

void GameLayer::flyPlayerIn() {
    // The plane waits 0.75 seconds far below the centre, then shrinks from 1.8 to its normal size
    // while it rises to 200 below the centre.
    player->setPosition({0, -1000});
    player->setScale(1.8f);
    player->run(sequence(delay(0.75f), call([this] { player->playFlyIntoAnim(); }),
                         together(backOut(moveTo(1.7f, {0, -200})), sineOut(scaleTo(1.7f, 1)))));
}

void GameLayer::removeEntity() {
    BulletController::reset();
    EnemyController::reset();
    ItemController::reset();
    ObstacleController::reset();
    EffectManager::reset();
}

void GameLayer::removeBulletAndEnmeys() {
    EnemyController::eraseAll();
    BulletController::eraseAll();
}

Vec2 GameLayer::toFightSpace(Vec2 fromScreenCentre) const {
    // The conversion starts from the screen's corner, while places here count from its centre, so
    // half the screen is added. On a screen of 640 by 1000, (0, -200) becomes (320, 300) first.
    return fightLayer->convertToNodeSpace(fromScreenCentre + visibleSize() / 2.f);
}

void GameLayer::schedulePlayer() {
    player->start();
    // Reading the flag also lowers it, so a bought sprint serves one battle only.
    if (std::exchange(LoadingScene::_isBuySprint, false)) {
        sprintDur = kSprintSeconds;
        player->startSprint();
    }
    if (!LoadingScene::isExpedition()) {
        if (!UserDataManager::sharedUserDataManager()->isItemGuideDone()) hudLayer->showGuideLayer(kPlayGuideStep);
        if (store::balance(item::kStrikeCharge) == 0) hudLayer->showSupplyTips(SkillButtonId::Kill);
        if (store::balance(item::kShieldCharge) == 0) hudLayer->showSupplyTips(SkillButtonId::Shield);
    }
    // Until this is set, update only scrolls the backdrop and gameMaster returns at once.
    isStart = true;
}

void GameLayer::update(float dt) {
    // Read once for the whole frame, so the frame in which the sprint runs out still counts as
    // part of it.
    const bool sprints = sprintDur > 0;
    // The two factors multiply: a sprint alone gives -750 units a second, and together with the
    // boss scroll -3750. The backdrop also moves before the start and while the plane is dead.
    const float scroll = scrollSpeed * (sprints ? kHurry : 1) * (isBossScroll ? kHurry : 1) * dt;
    scrollPos += scroll;
    updateBg(scroll);
    if (!isStart || isDie) return;

    if (LoadingScene::isExpedition()) {
        // The scroll speed is negative, so its size is taken: 150 / 8 is 18.75 of distance a
        // second.
        curDist += sprints ? kSprintDistanceRate * dt : std::abs(scrollSpeed * dt / kScrollPerDistance);
        hudLayer->setScoreLblValue(static_cast<int>(curDist));
    }
    GameController::update(dt, player);
    if (sprints) {
        sprintDur = std::max(sprintDur - dt, 0.f);
        // Reached only in the frame that brings the time down to 0, so the sprint is stopped once.
        if (sprintDur == 0) player->stopSprint();
    }
}

void GameLayer::updateBg(float delta) {
    const float x = player->getPosition().x;
    for (int layer = 1; Sprite * picture : bgLayers) {
        // The remainder keeps the sign of the scroll, which runs downwards: at a ratio of 1, a
        // position of -1100 gives -76.
        const int top = static_cast<int>(scrollPos * ParamManager::getBgYSpeedRatio(layer)) % 1024;
        picture->setTextureRect({{0, top}, {512, 1200}});
        picture->setPositionX(-x * ParamManager::getBgXSpeedRatio(layer++));
    }
    const float tileStep = ParamManager::getBgScale(kTileLayer) * delta * ParamManager::getBgYSpeedRatio(kTileLayer);
    // The pictures' offset is worked out anew from scrollPos, but the tiles add each step to their
    // current height, so a shake under way isn't overwritten.
    bgTileLayer->setPosition({-x * ParamManager::getBgXSpeedRatio(kTileLayer), bgTileLayer->getPosition().y + tileStep});
    fightLayer->setPositionX(-x * kFightLayerSlide);
}

void GameLayer::shakeBg() {
    // Relative moves that cancel out leave each layer at its old height, even if two shakes
    // overlap. The fight layer stays still.
    const Action jolt = sequence(moveBy(0.1f, {0, 30}), moveBy(0.1f, {0, -30}));
    for (Sprite* picture : bgLayers) picture->run(jolt);
    bgTileLayer->run(jolt);
}
