#include "scene/ScoreLayer.h"

#include <algorithm>
#include <array>
#include <span>

#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "data/ParamManager.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/GuideLayer.h"
#include "services/GameGUIReader.h"
#include "services/GameUtils.h"

using namespace engine;

namespace {

constexpr int kChestGuideStep = 31;
constexpr int kDistanceZ = 5;
constexpr float kSecondsWithoutLayout = 3;  // for the banner and the result's sound before the screen leaves

// What the result shows beside the sheets that the battle holds: its own sheet, the banner, the summary's figures and,
// last, an expedition's distance.
constexpr std::array kPictures{
    "result.png",      "animations/zdjs.png", "fonts/result_score.png", "fonts/result_gold.png",
    "GUI/num_big.png", "ui/new_distance.png"};
constexpr std::size_t kDistancePictures = 2;

bool awaitsChestGuide() {
    return !LoadingScene::isExpedition() && !UserDataManager::sharedUserDataManager()->isBuyPlaneGuideDone();
}

// The battlefield stays in view, but the bars and buttons would clash with the banner and the ways out, and so would a
// talk that the end of the battle has frozen halfway.
void hideDisplay(const HudLayer& hud) {
    for (Node* part : hud.getChildren()) {
        const bool isTalk = part->getTag() == static_cast<int>(NodeTag::Story);
        if (part != hud.getGameLayer() && (part->getZOrder() < HudLayer::kPopupZ || isTalk)) part->setVisible(false);
    }
}

// The chests keep their place on a tall screen, so a crest fills the room above the banner, if there is enough.
void showCrest(ImageView& crest, bool lost) {
    constexpr float kLeastRoom = 110, kFullRoom = 360;
    const float room = visibleSize().y - 960;
    if (lost) crest.setPicture("result_crest_lost.png");
    crest.setVisible(room >= kLeastRoom);
    crest.setScale(0);
    crest.run(sequence(delay(0.2f), backOut(scaleTo(0.5f, std::min(room / kFullRoom, 1.f)))));
}

}  // namespace

bool ScoreLayer::init(HudLayer* hud, bool won, bool expedition, int distance) {
    setTag(NodeTag::Result);
    hudLayer = hud;
    isWin = won;
    hideDisplay(*hud);

    Widget* layout = GameGUIReader::tryLoad("PopUI_Win.ExportJson");
    rootWidget = addChild(layout ? layout : Panel::create());
    rootWidget->setPosition({0, 60});
    rootWidget->child<ImageView>("main_bg")->enableNineSlice();
    rootWidget->playTimeline("open");
    chestPanel = rootWidget->child<Widget>("root_1");
    summaryPanel = rootWidget->child<Widget>("root_2");
    initBanner(won ? Outcome::Won : expedition ? Outcome::Expedition : Outcome::Lost);

    if (won) {
        firstClearGold = ParamManager::getPassRewardGold(LoadingScene::m_curSceneId);
        // Paid in the step of the win, so that the gold reaches the disk with the stage's mark as passed.
        payBattleGold();
        initChests();
    } else {
        canOpenChest = false;
        chestPanel->setVisible(false);
        initScoreLayer();
        if (expedition) showDistance(distance);
    }
    GameUtils::stopBackgroundMusic(false);
    GameUtils::playEffect(won || expedition ? "game_win.ogg" : "game_fail.ogg");

    chestTouchAllowed = !awaitsChestGuide();
    TouchListener listener;
    listener.began = std::bind_front(&ScoreLayer::onTouchBegan, this);
    listenToTouches(listener);
    // Without its layout the screen has no button that leads on: once it has paid, it leaves for the hub as the
    // planes button would.
    if (!layout) run(sequence(delay(kSecondsWithoutLayout), call([this] { leaveForTheHub(); })));
    return true;
}

bool ScoreLayer::preparePictures(bool expedition) {
    // One at a time, so that no step takes up more than one.
    const auto pictures = std::span(kPictures).first(kPictures.size() - (expedition ? 0 : kDistancePictures));
    return std::ranges::all_of(pictures, [](const char* picture) { return textures().prepare(picture); });
}

void ScoreLayer::initBanner(Outcome outcome) {
    skeletons().addFile("animations/zdjs.xml");
    Skeleton* banner = rootWidget->addChild(Skeleton::create("zdjs"), 10);
    banner->setPosition({-160, 1020});
    banner->setSpeedScale(0.25f);
    banner->setUse(Use::Read);
    banner->setMovementCallback(std::bind_front(&ScoreLayer::onAnimationEvent, this));
    banner->play(static_cast<int>(outcome));
    showCrest(*rootWidget->child<ImageView>("crest"), outcome == Outcome::Lost);
}

void ScoreLayer::onAnimationEvent(Skeleton*, MovementEvent event, const std::string& movement) {
    if (event != MovementEvent::Complete || movement != "zdks" || !awaitsChestGuide()) return;
    addChild(GuideLayer::createWithIdx(this, kChestGuideStep), kPopupZ);
    chestTouchAllowed = true;
}

void ScoreLayer::showDistance(int distance) {
    Label* label = addChild(BitmapLabel::create(std::to_string(distance), "GUI/num_big.fnt"), kDistanceZ);
    label->setAnchorPoint({0.5f, 0});
    label->setPosition({320, 760});
    label->setUse(Use::Read);
    const Rect digits = label->getBoundingBox();

    Sprite* unit = addChild(Sprite::create("ui/text_mi.png"), kDistanceZ);
    unit->setAnchorPoint({0, 0});
    unit->setUse(Use::Read);
    unit->setPosition({digits.end().x, 720});

    UserDataManager* user = UserDataManager::sharedUserDataManager();
    if (user->getDistance() < distance) {
        Sprite* mark = addChild(Sprite::create("ui/new_distance.png"), kDistanceZ);
        mark->setName("new_distance");
        mark->setUse(Use::Read);
        mark->setAnchorPoint({0, 0});
        mark->setPosition({digits.origin.x - mark->getContentSize().x, 720});
    }
    user->setDistance(distance);
    user->saveUserData();
}
