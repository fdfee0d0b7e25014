#include "battle/LoadingScene.h"

#include <fmt/format.h>

#include "GameControllers.h"
#include "battle/BattleAssets.h"
#include "battle/BgLayer.h"
#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/Missile.h"
#include "engine/Engine.h"
#include "engine/base/Service.h"
#include "engine/model/Model.h"
#include "engine/text/Label.h"
#include "scene/StartCountDownLayer.h"
#include "services/AnalyzeBridge.h"
#include "services/GameUtils.h"
#include "services/ParticleManager.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

constexpr int kStepCount = 24;
constexpr char kWarmUp[] = "warm_up";

constexpr std::array STR_EFFECT_FILE{"effect/baozhalizi", "effect/protect", "effect/zishuijingman"};
constexpr std::array STR_TEXT_EFFECT_FILE{"textEffect/baozou", "textEffect/bisha", "textEffect/huolitisheng",
                                          "textEffect/shengminghuifu", "textEffect/wudihudun"};

// What the loading, the HUD and what opens over the battle draw from sheets that the hub reads too. The free gift,
// where the count-down offers one, draws from ui/free_item as well.
constexpr std::array kSharedSheets{"Particle.plist", "bullet/bullets.plist", "PopUI2.plist", "PopUI5.plist"};

struct ParticleFile {
    const char* key;
    const char* file;
};

constexpr ParticleFile kParticleFiles[] = {
    {"missileFlare", "particle/missileFlare.plist"},
    {"emission", "particle/emission.plist"},
    {"flare", "particle/flare.plist"},
    {"glow", "particle/glow.plist"},
    {"emissionPart", "particle/emissionPart.plist"},
    {"engine", "particle/engine.plist"},
    {"killskill", "particle/killskill.plist"},
    {"kill_baozha", "particle/baozha.plist"},
    {"kill_baozha2", "particle/ExplodingRing.plist"},
    {"kill_xuli", "particle/SpookyPeas.plist"},
};

}  // namespace

void LoadingScene::pushBattle(GameType type, int sceneId, int planeId) {
    GameUtils::stopBackgroundMusic(false);
    GameLayer::isDie = m_isBuyBullerMax = m_isBuyScoreAdd = false;
    _curGameType = type;
    m_curPlaneId = planeId;
    // Built by the director, so that what the loading and the battle after it read is theirs, and made way for as the
    // battle ends.
    director().pushScene([sceneId] { return createScene(sceneId); });
}

Scene* LoadingScene::createScene(int sceneId) {
    Scene* scene = Scene::create();
    scene->coverBeneath();
    scene->addChild(create(sceneId));
    return scene;
}

bool LoadingScene::init(int id) {
    m_curSceneId = sceneId = id;
    m_curPlaneLv = PlaneManager::getInstance()->getPlaneLVById(m_curPlaneId);
    m_planeSkillLv = PlaneManager::getInstance()->getPlaneSkillLVById();
    initBg();
    initLoadingAnim();
    loadingMusic();
    loadingParticle();
    startUpdates();
    _strSceneId =
        isExpedition() ? "0 - 0" : fmt::format("{}-{}", id / kStagesPerChapter + 1, id % kStagesPerChapter + 1);
    AnalyzeBridge::startLevel(_strSceneId.c_str());
    return true;
}

// The sheets that the battle shares with the screens beneath are kept. All else that those hold, shown or not, lies
// hidden beneath the loading and the battle after it, and makes way once the loading has entered, before the battle's
// pictures load; it is read again as either ends. They are asked for here rather than as the loading is built, which
// would make them part of its own look, which makes way as the battle takes its place.
void LoadingScene::onEnter() {
    Layer::onEnter();
    for (const char* sheet : kSharedSheets) frames().addSheet(sheet);
    if (StartCountDownLayer::offersFreeGift()) frames().addSheet("ui/free_item.plist");
}

LoadingScene::~LoadingScene() {
    m_isBuyScoreAdd = false;
}

void LoadingScene::initBg() {
    Sprite* picture = addChild(Sprite::create("ui/select_main_bg.jpg"), 0);
    picture->setPosition(visibleSize() / 2.f);
    picture->setScale(1.4f);
    percentLabel = addChild(BitmapLabel::create("0%", "fonts/num.fnt"), 1);
    percentLabel->setPosition(visibleSize() / 2.f);
    percentLabel->setUse(Use::Read);
}

void LoadingScene::initLoadingAnim() {
    Skeleton* animation = addChild(createAnimation("effect/loading"), 1);
    animation->setSpeedScale(0.5f);
    animation->setPosition(visibleSize() / 2.f);
    animation->play("loading");
}

void LoadingScene::loadingMusic() {
    for (const char* sound : {kExplosionSound, "hit.ogg", "missileBoom.mp3"}) GameUtils::preloadEffect(sound);
    const bool bossMusic =
        isExpedition() ? ToolsUtil::getRandomFloat(-1, 1) < 0 : sceneId == 0 || (sceneId + 1) % kStagesPerChapter == 0;
    GameUtils::playBackgroundMusic(bossMusic ? "boss_battle_ground.ogg" : "battle_ground.ogg", true);
}

void LoadingScene::loadingParticle() {
    for (const auto& [key, file] : kParticleFiles) ParticleManager::getInstance()->AddPlistData(file, key);
}

void LoadingScene::loadingBullet(int kind) {
    if (EntityType{kind} != EntityType::Missile) return;
    if (Missile* missile = Missile::create()) BulletController::_missilePool.emplace_back(missile);
    atShutdown(BulletController::clear);  // in case no battle follows
}

void LoadingScene::update(float) {
    loadStep();
    if (step == kStepCount) {
        stopUpdates();
        return gotoNextScene();
    }
    ++step;
    percentLabel->setText(fmt::format("{}%", step * 100 / kStepCount));
}

// A model reads its own texture as it is made (steps 11 and 12). The first ten steps read nothing, so that the bar
// fills as it always has and the battle begins on the same step.
void LoadingScene::loadStep() {
    if (step >= 13 && step <= 15) {
        loadAnimation(STR_EFFECT_FILE[step - 13]);
    } else if (step >= 19 && step <= 23) {
        loadAnimation(STR_TEXT_EFFECT_FILE[step - 19]);
    }
    switch (step) {
        case 10: return frames().addSheet("bullet/bullets.plist");
        case 11: return preloadEnemies();
        case 12: return preloadPlanes();
        case 16: return preloadPickupsAndObstacles();
        case 17: return preloadAnnouncements();
        case 18: preloadBackdrop(); return warmUpShaders();
        case 19: return endWarmUp();
        case kStepCount: return frames().addSheet("ui/gameui.plist");
    }
}

// A driver finishes a shader for each way of drawing only when it first draws so, which takes it longer than a
// frame. So what the battle alone draws is drawn here, behind the picture: models with and without an outline, the
// backdrop, which repeats, and a plain colour, as the damage flash is.
void LoadingScene::warmUpShaders() {
    const auto drawBehind = [this](Node* node) {
        if (!node) return;
        addChild(node, -1)->setPosition(visibleSize() / 2.f);
        node->setName(kWarmUp);
    };
    drawBehind(Missile::createModel());
    drawBehind(Model::create(STR_PLANE_FILE[m_curPlaneId]));
    for (int layer = 1; layer <= 3; ++layer) drawBehind(BgLayer::createPicture(BgLayer::idForBattle(), layer));
    drawBehind(ColorLayer::create({255, 0, 0}, 60));
}

// Drawn once, they have done their work. Gone, they leave the loading showing only its own look as it leaves, which is
// what makes way as the battle takes its place; the battle takes on the rest of what was read for it.
void LoadingScene::endWarmUp() {
    while (Node* warmUp = getChildByName(kWarmUp)) warmUp->removeFromParent();
}

void LoadingScene::gotoNextScene() {
    after(1, [this] { runNextScene(); });
}

void LoadingScene::runNextScene() {
    removeAllChildren();
    percentLabel = nullptr;
    // The battle covers the screens beneath as the loading did. What the loading showed makes way as the battle
    // enters; what the screens beneath showed is read back as the battle pauses or shows its result, and at once if
    // it ends otherwise.
    if (!director().replaceSceneWithFlip(HudLayer::createScene, 1)) director().popScene();
}
