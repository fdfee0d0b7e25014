#include "scene/SelectLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Codes.h"
#include "data/ItemIds.h"
#include "data/ParamManager.h"
#include "data/Stamina.h"
#include "data/UserDataManager.h"
#include "engine/render/Renderer.h"
#include "scene/GuideLayer.h"
#include "scene/PlaneUpdateLayer.h"
#include "scene/Popup.h"
#include "scene/Storylayer.h"
#include "services/GameGUIReader.h"
#include "services/GameUtils.h"
#include "shop/PurchaseLayer.h"

using namespace engine;

namespace {

constexpr int kChapterCount = kStageCount / kStagesPerChapter;
constexpr int kLinesPerStory = 2;
constexpr float kPageHeight = 620;
// A chapter's scenery is read ahead once the view comes this near it, and given back once the view has gone further
// than this from it: far enough ahead for a fling at its fastest to find it decoded.
constexpr float kSceneryReadAhead = kPageHeight, kSceneryKept = 1.5f * kPageHeight;
constexpr float kBackgroundLag = 8;  // the route moves this many times as far
constexpr float kBoardTop = 80;      // below the top of the screen
// The map opens with the selected stage this far up the room between the buttons and the board, so that the stage
// won before it shows below it.
constexpr float kSelectedStageRise = 0.4f;
constexpr Color kNotReached{105, 105, 105};
constexpr char kBackground[] = "ui/select_main_bg.jpg";
constexpr char kPackOpened[] = "chaozhi-open";
constexpr char kRouteSheet[] = "ui/select_map.png";  // the stages, their plates and the chapters' titles
constexpr char kMarker[] = "ui/select_target.png";
constexpr char kClearedBar[] = "lan.png";
// The view, at most 1386 high with the selected stage some way up it, reaches no further than this many chapters
// either side of the stage's own, with the room that a scenery whose picture is not known yet is taken to fill.
constexpr int kChaptersInViewAside = 2;

std::string sceneryOf(int chapter) {
    return fmt::format("ui/select_chapter_{}.png", chapter);
}

int chapterOf(int stage) {
    return (stage - 1) / kStagesPerChapter + 1;
}

int placeInChapter(int stage) {
    return (stage - 1) % kStagesPerChapter + 1;
}

bool isBossStage(int stage) {
    return placeInChapter(stage) == kStagesPerChapter;
}

template <class T>
T* partOfStage(const Node* page, std::string_view part, int stage) {
    return page->child<T>(fmt::format("{}_{}", part, placeInChapter(stage)));
}

// Mirrors a page's route, so that from chapter to chapter it winds. The titles have a place on either side already.
void mirrorRoute(Node* page) {
    for (Node* part : page->getChildren()) {
        if (part->getName().starts_with("select_name")) continue;
        part->setPositionX(page->getContentSize().x - part->getPosition().x);
        if (part->getRotation() != 0) part->setRotation(180 - part->getRotation());
    }
}

void payForStage(stamina::State state) {
    if (state.countdown == stamina::kFull) state.countdown = stamina::kSecondsPerPoint;
    state.points -= stamina::kStageCost;
    stamina::saveCheckpoint(state);
}

}  // namespace

Scene* SelectLayer::scene() {
    Scene* scene = Scene::create();
    scene->setTag(NodeTag::StageMapScene);
    scene->coverBeneath();  // so what the hub holds makes way once the map has what it shows
    scene->addChild(create());
    return scene;
}

bool SelectLayer::init() {
    setTag(NodeTag::StageMap);
    const auto* record = UserDataManager::sharedUserDataManager();
    passedId = std::min(record->getPassId(), kStageCount);
    selectedStage = passedId + 1;

    initBackground();
    initMap();
    initBoard();
    initButtons();
    lastInnerY = scrollView->getInnerPosition().y;
    updateInfo();
    if (record->getGuideIdx() == 3) addChild(GuideLayer::createWithIdx(this, 4), popup::kZOrder);
    initTuhaoGift();
    every(0, [this](float) { keepSceneryNearView(); });  // which takes up what has been decoded since
    return true;
}

bool SelectLayer::prepareToOpen() {
    const int passed = std::min(UserDataManager::sharedUserDataManager()->getPassId(), kStageCount);
    const int chapter = chapterOf(std::min(passed + 1, kStageCount));
    std::vector<std::string> pictures{kBackground, kRouteSheet, kMarker};
    if (passed > 0) pictures.emplace_back(kClearedBar);
    for (int near = std::max(chapter - kChaptersInViewAside, 1);
         near <= std::min(chapter + kChaptersInViewAside, kChapterCount); ++near) {
        pictures.push_back(sceneryOf(near));
    }
    bool ready = true;
    for (const std::string& picture : pictures) ready = textures().prepare(picture) && ready;
    return ready;
}

void SelectLayer::initBackground() {
    for (Sprite** background : {&background1, &background2}) {
        Sprite* sprite = *background = addChild(Sprite::create(kBackground), -10);
        sprite->setAnchorPoint({0.5f, 0});
        sprite->setPositionX(visibleSize().x / 2);
        sprite->setScale(visibleSize().x / sprite->getContentSize().x);
    }
}

void SelectLayer::initMap() {
    Widget* root = addChild(GameGUIReader::load("PopUI_MianSelect.ExportJson"));
    scrollView = root->child<ScrollView>("scroll_view");
    scrollView->setContentSize(visibleSize());
    scrollView->onScroll(this, &SelectLayer::scrollViewEvent);

    marker = scrollView->addChild(Sprite::create(kMarker), 100);
    marker->setName("marker");
    marker->setVisible(false);
    marker->run(forever(rotateBy(1, 25)));

    auto* firstPage = scrollView->child<Widget>("items_root");
    const Widget* blankPage = firstPage->clone();
    initPage(firstPage, 1);
    for (int chapter = 2; chapter <= kChapterCount; ++chapter) {
        Widget* page = scrollView->addChild(blankPage->clone());
        page->setPositionY(page->getPosition().y + kPageHeight * static_cast<float>(chapter - 1));
        initPage(page, chapter);
    }
}

void SelectLayer::initPage(Widget* page, int chapter) {
    const bool titleOnLeft = chapter % 2 == 1;
    if (!titleOnLeft) mirrorRoute(page);
    page->child<ImageView>(titleOnLeft ? "select_name_l" : "select_name_r")
        ->setPicture(fmt::format("zj{}.png", chapter));
    page->child("select_name_l")->setVisible(titleOnLeft);
    page->child("select_name_r")->setVisible(!titleOnLeft);
    captions.push_back({page->child(titleOnLeft ? "select_name_l" : "select_name_r")});

    // The scenery reaches into the next pages, so it lies beneath them all. Its picture comes as the view nears it.
    Sprite* scenery = scrollView->addChild(Sprite::create(Picture()), -1);
    scenery->setPosition(page->getBoundingBox().centre());
    sceneries.emplace_back(scenery);

    for (int place = 1; place <= kStagesPerChapter; ++place) initStage(page, (chapter - 1) * kStagesPerChapter + place);
}

void SelectLayer::initStage(Widget* page, int stage) {
    auto* button = partOfStage<Button>(page, "btn", stage);
    button->setTag(stage);
    button->setNormalPicture(fmt::format("select_stage_{}.png", stage));
    button->child<Text>("text_stage")->setText(fmt::format("{}-{}", chapterOf(stage), placeInChapter(stage)));
    button->onTouch(this, &SelectLayer::touchStarButton);
    std::vector<Node*>& plate =
        captions.emplace_back(std::vector<Node*>{button->child("plate"), button->child("text_stage")});
    if (isBossStage(stage)) plate.push_back(button->child("plate_boss"));
    if (stage > passedId + 1) button->setColor(kNotReached);
    stageButtons.emplace_back(button);

    stageBackgrounds.emplace_back(partOfStage<Widget>(page, "btn_bg", stage));

    auto* bar = partOfStage<LoadingBar>(page, "pro", stage);
    if (stage > passedId) bar->setColor(kNotReached);
    progressBars.emplace_back(bar);
}

void SelectLayer::initBoard() {
    infoBoard = addChild(GameGUIReader::load("PopUI_Select_Info.ExportJson"));
    levelLabel = infoBoard->child<Text>("text_lv");
    staminaLabel = infoBoard->child<Text>("text_tili");
    rewardLabel = infoBoard->child<Text>("text_reward");
}

void SelectLayer::initButtons() {
    buttonPanel = addChild(GameGUIReader::load("PopUI_Select_Btns.ExportJson"));
    popup::bind(buttonPanel, "btn_skill", this, &SelectLayer::touchSkillButton);
    popup::bind(buttonPanel, "btn_start", this, &SelectLayer::touchStartButton);
    popup::bind(buttonPanel, "btn_back", this, &SelectLayer::touchBackButton);
}

void SelectLayer::initTuhaoGift() {
    const float top = visibleSize().y;
    tycoonIcon = addChild(GiftIcon::create(GiftIcon::Pack::Tycoon, {550, top - 110}), 3);
    const Rect hitArea{{550 - 55, top - 110 - 55}, {110, 110}};  // centred on the icon
    TouchListener listener;
    listener.swallows = false;
    listener.began = [this, hitArea](const Touch& touch) {
        if (hitArea.contains(touch.location)) onAnimationEvent(nullptr, MovementEvent::Complete, kPackOpened);
        return true;
    };
    tycoonIcon->listenToTouches(std::move(listener));
}

void SelectLayer::onAnimationEvent(Skeleton*, MovementEvent type, const std::string& movement) {
    if (type != MovementEvent::Complete || movement != kPackOpened) return;
    PurchaseLayer::open(this, item::kTycoonPack);
    tycoonIcon->playIdle();
}

// Under an intro the map is drawn darkened in place of the intro's black dim, and without what the intro's panels
// hide: the same screen with some one and a half screens less to fill, which is most of a frame's cost on a software
// GL.
void SelectLayer::drawTree(Renderer& renderer, const Mat4& transform) {
    auto* story = getChildByTag<Storylayer>(NodeTag::Story);
    ColorLayer* dim = story && story->isVisible() ? story->getDim() : nullptr;
    if (!dim || !dim->isVisible()) return Layer::drawTree(renderer, transform);

    const auto& children = getChildren();
    const auto storyAt = std::ranges::find(children, story);
    renderer.drawVeiled(dim->getDisplayedOpacity(), story->getOpaqueArea(), [&] {
        for (auto child = children.begin(); child != storyAt; ++child) (*child)->visit(renderer, transform);
    });
    // The veil is the dim, so the dim itself is left out for this drawing.
    dim->setVisible(false);
    for (auto child = storyAt; child != children.end(); ++child) (*child)->visit(renderer, transform);
    dim->setVisible(true);
}

void SelectLayer::onEnter() {
    const float height = buttonPanel->getContentSize().y;
    buttonPanel->stopAllActions();
    buttonPanel->setPositionY(-height);
    buttonPanel->run(sineOut(moveBy(0.4f, {0, height})));
    GameUtils::playBackgroundMusic("game_bg.ogg", true);

    updateIcon();
    updateInfo();
    scrollToSelected();
    followScroll();

    selectionReady = false;
    touchStarButton(stageButtons[selectedStage - 1], TouchEventType::Ended);
    selectionReady = true;
}

void SelectLayer::scrollToSelected() {
    placingView = true;
    scrollView->jumpToPercent(0);
    const float top = scrollView->getInnerPosition().y;  // where the inner space lies with the map's top in view
    const Button* button = stageButtons[selectedStage - 1];
    const float stageY = button->convertToWorldSpace(button->getContentRect().centre()).y - top;
    const float low = buttonPanel->getContentSize().y;
    const float high = visibleSize().y - kBoardTop - infoBoard->getContentSize().y;
    const float wanted = low + (high - low) * kSelectedStageRise;
    scrollView->jumpToPercent((wanted - stageY - top) / -top * 100);
    placingView = false;
}

void SelectLayer::updateIcon() {
    passedId = std::clamp(UserDataManager::sharedUserDataManager()->getPassId(), 0, kStageCount);
    selectedStage = std::min(passedId + 1, kStageCount);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        if (stage > passedId + 1) {
            stageBackgrounds[stage - 1]->setVisible(false);
            continue;
        }
        const bool cleared = stage <= passedId;
        Button* button = stageButtons[stage - 1];
        button->setColor(kWhite);
        button->child("img_lock")->setVisible(false);
        button->child("img_next")->setVisible(!cleared);
        button->child("img_cleared")->setVisible(cleared);
        partOfStage<Node>(button->getParent(), "trail", stage)->setVisible(cleared);
        if (cleared) progressBars[stage - 1]->setPicture(kClearedBar);
    }
}

void SelectLayer::updateInfo() {
    selectedStage = std::min(selectedStage, kStageCount);
    levelLabel->setText(fmt::format("{}-{}", chapterOf(selectedStage), placeInChapter(selectedStage)));
    staminaLabel->setText(std::to_string(stamina::kStageCost));
    rewardLabel->setText(std::to_string(ParamManager::getPassRewardGold(selectedStage - 1)));
    showBoardOpen();
}

void SelectLayer::showBoardOpen() {
    infoBoard->setAnchorPoint({0, 0.5f});
    infoBoard->setPosition({20, visibleSize().y - kBoardTop - infoBoard->getContentSize().y / 2});
    infoBoard->setScaleY(0);
    infoBoard->stopAllActions();
    infoBoard->run(scaleTo(0.2f, 1));
}

void SelectLayer::showSelectAniByIdx(Node* button, int stage) {
    constexpr int kPopInTag = 1;
    const bool boss = isBossStage(stage);
    marker->setVisible(true);
    marker->setPosition(button->getPosition() + button->getParent()->getPosition() - Vec2(3, 0));
    marker->setScale(boss ? 2.5f : 1.5f);
    marker->setOpacity(0);
    marker->stopActionByTag(kPopInTag);
    marker->run(sineIn(together(scaleTo(0.5f, boss ? 1 : 0.6f), fadeIn(0.5f))).tagged(kPopInTag));
}

void SelectLayer::scrollViewEvent(Ref*, ScrollEventType type) {
    if (type == ScrollEventType::Scrolling) followScroll();
}

void SelectLayer::followScroll() {
    const float innerY = scrollView->getInnerPosition().y;
    const float y = background1->getPosition().y + (innerY - lastInnerY) / kBackgroundLag;
    lastInnerY = innerY;
    background1->setPositionY(y);
    background2->setPositionY(y - background1->getBoundingBox().size.y);
    if (!placingView) keepSceneryNearView();
    keepCaptionsWhole();
}

// The route scrolls beneath the board along the top and the buttons along the foot. A caption that either would cut
// is hidden until it is clear of both, so that each shows whole or not at all; the bars are taken where they rest, as
// they unfold and slide in only as the map opens.
void SelectLayer::keepCaptionsWhole() {
    const float foot = buttonPanel->getContentSize().y;
    const float top = visibleSize().y - kBoardTop - infoBoard->getContentSize().y;
    for (const std::vector<Node*>& caption : captions) {
        const Node* backing = caption.front();
        const Rect box = transformedBox(backing->getWorldTransform(), backing->getContentRect());
        const bool clear = box.origin.y >= foot && box.end().y <= top;
        for (Node* part : caption) part->setVisible(clear);
    }
}

// Only the scenery in or near the view is held: what the map stops asking for makes way once out of view. A picture
// that the view reaches before it has been decoded, as on opening, is waited for; all that are wanted are decoded side
// by side first.
void SelectLayer::keepSceneryNearView() {
    const float bottom = -scrollView->getInnerPosition().y, top = bottom + scrollView->getContentSize().y;
    std::vector<int> wanted;  // decoded, or in view, and without their pictures yet
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        Sprite* scenery = sceneries[chapter - 1];
        const Texture* picture = scenery->getPicture().texture;
        // Until its picture is known, a scenery is taken to reach as far as the middles of the pages either side.
        const float centre = scenery->getPosition().y, reach = picture ? scenery->getContentSize().y / 2 : kPageHeight;
        const float away = std::max({centre - reach - top, bottom - centre - reach, 0.f});
        // Read ahead when near; kept, if held, until further.
        const bool near = away <= kSceneryReadAhead, held = picture && !picture->isSetAside();
        if (!near && !(held && away <= kSceneryKept)) continue;
        const bool ready = textures().prepare(sceneryOf(chapter));
        if (near && !picture && (ready || away == 0)) wanted.push_back(chapter);
    }
    for (const int chapter : wanted) sceneries[chapter - 1]->setPicture(sceneryOf(chapter));
}

void SelectLayer::touchStarButton(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    auto* button = static_cast<Node*>(sender);
    const int stage = button->getTag();
    if (stage > passedId + 1) return;
    if (stage == selectedStage && selectionReady) return touchStartButton(nullptr, type);
    selectedStage = stage;
    updateInfo();
    showSelectAniByIdx(button, stage);
}

void SelectLayer::touchStartButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended || getChildByTag(NodeTag::Story)) return;
    const stamina::State state = stamina::capped(stamina::sinceCheckpoint(), stamina::isUnlimited());
    if (state.points < stamina::kStageCost) {
        stamina::saveCheckpoint(state);
        showShop(Shop::Stamina);
        return;
    }
    payForStage(state);
    addChild(Storylayer::create(this, (selectedStage - 1) * kLinesPerStory, kLinesPerStory), popup::kZOrder);
}

void SelectLayer::showShop(Shop kind) {
    if (kind == Shop::Stamina) touchTiliBuyBigButton(nullptr, TouchEventType::Ended);
}

void SelectLayer::touchTiliBuyBigButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) PurchaseLayer::open(this, item::kAllStaminaPack);
}

void SelectLayer::touchBackButton(Ref*, TouchEventType type) {
    // The hub comes back as it was once what it showed has been read back.
    if (type != TouchEventType::Ended) return;
    popSceneOnceReady(this, Waiting::Moving);
}

void SelectLayer::touchSkillButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended || getChildByTag(NodeTag::SkillUpgrades)) return;
    addChild(PlaneUpdateLayer::create(), popup::kZOrder);
}
