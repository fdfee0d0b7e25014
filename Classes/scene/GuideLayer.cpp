#include "scene/GuideLayer.h"

#include <fmt/core.h>

#include "data/Codes.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/scene/ClippingNode.h"
#include "scene/Popup.h"
#include "scene/Speech.h"
#include "services/GameButton.h"
#include "services/GameGUIReader.h"
#include "services/GameUtils.h"
#include "shop/PurchaseLayer.h"
#include "store/Store.h"

using namespace engine;

namespace {

constexpr int kDimTag = 555, kGiftPanelTag = 800;
constexpr int kFirstStepBeyondTheScript = 50;

// Unlike a popup's it takes no touches, which are the tutorial layer's to hear.
void addDimming(Node* parent, int opacity) {
    parent->addChild(ColorLayer::create(kBlack, opacity), -1)->setTag(kDimTag);
}

Sprite* pulsing(const char* picture, Vec2 position) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(position);
    sprite->run(forever(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1))));
    return sprite;
}

}  // namespace

bool GuideLayer::initWithIdx(Node* parent, int step) {
    setTag(NodeTag::Tutorial);
    curGuideIdx = step;
    parentNode = parent;

    rootWidget = addChild(GameGUIReader::load("PopUI_Guide.ExportJson"), 2);
    rootWidget->child<ImageView>("bg")->enableNineSlice();
    storyText = rootWidget->child("bg")->child("stroy_text");
    addDimming(rootWidget, 100);

    initSpotlight();
    registerTouch();
    guideStartWithIdx(step);
    return true;
}

void GuideLayer::initSpotlight() {
    spotlightNode = addChild(Node::create(), 1);
    stencil = pulsing("ui/guide_bg.png", {320, 65});
    addDimming(spotlightNode->addChild(ClippingNode::createInverted(stencil)), 100);
    // These lie over the clipping node: inside it the hole would cut them too.
    rimSprite = spotlightNode->addChild(pulsing("ui/guide_rim.png", {320, 65}));
    rimSprite->setName("spotlight");
    handSprite = spotlightNode->addChild(pulsing("ui/guide.png", {320, 265}));
}

void GuideLayer::registerTouch() {
    listenToTouches({.ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void GuideLayer::onTouchEnded(const Touch& touch) {
    GameUtils::playEffect(kClickSound);
    guideEndWithIdx(curGuideIdx);
    if (curGuideIdx >= kFirstStepBeyondTheScript || curGuideIdx == kPackGiftStep) return;
    if (waitsForSpotlight()) {
        const Vec2 size = stencil->getContentSize();
        if (!Rect{stencil->getPosition() - size / 2.f, size}.contains(touch.location)) return;
    }
    curGuideIdx == kBoostGiftStep ? showGudieTuhao() : advance();
}

void GuideLayer::guideEndWithIdx(int /*step*/) {
    UserDataManager::sharedUserDataManager()->setGuideIdx(curGuideIdx);
    UserDataManager::sharedUserDataManager()->saveUserData();
}

void GuideLayer::showRichText(int step) {
    showRichSpeech(storyText, fmt::format("guide_{}", step), 23, {125, -40});
}

void GuideLayer::moveSpotlight(Vec2 point) {
    for (Sprite* part : {stencil, rimSprite, handSprite}) part->setPosition(point);
}

// For a text that is shown with the spotlight, which dims the screen itself and has its own way of asking for a touch.
void GuideLayer::removePanelDimming() {
    if (Node* dimming = rootWidget->getChildByTag(kDimTag)) dimming->removeFromParent();
    rootWidget->child("bg")->child("hint")->setVisible(false);
}

void GuideLayer::closeStep() {
    if (rootWidget->isVisible()) {
        const auto slideIn = [this](Node* part, float startX, float seconds) {
            part->setPositionX(startX);
            part->stopAllActions();
            part->run(sequence(delay(curGuideIdx == kSlowTextStep ? 0.6f : 0),
                               sineOut(moveBy(seconds, {part->getContentSize().x / 2, 0}))));
        };
        slideIn(rootWidget->child("touxiang"), -40, 0.2f);
        slideIn(rootWidget->child("bg"), 40, 0.3f);
    }
    UserDataManager::sharedUserDataManager()->saveUserData();
}

void GuideLayer::showGiftPanel(const char* picture, Handler onClaim) {
    rootWidget->setVisible(false);
    spotlightNode->setVisible(false);
    if (getChildByTag(kGiftPanelTag)) return;
    Layer* panel = addChild(Layer::create(), 100);
    panel->setTag(kGiftPanelTag);
    addDimming(panel, 200);
    panel->addChild(Sprite::create(picture), 1)->setPosition(popup::screenCentre());

    auto* button = GameButton::create("reward_btn_get_up.png", "reward_btn_get_down.png", "reward_btn_get_up.png");
    panel->addChild(button, 2)->setPosition(popup::screenCentre() - Vec2(0, 150));
    button->setName("btn_gift");
    button->addChild(Sprite::create("text_ok_y.png"))->setPosition({100, 50});
    button->onTouch(this, onClaim);
}

void GuideLayer::removeGiftPanel() {
    if (Node* panel = getChildByTag(kGiftPanelTag)) panel->removeFromParent();
}

void GuideLayer::showGudieTuhao() {
    showGiftPanel("ui/itemid_good_tuhao_guide.png", &GuideLayer::touchTuhaoButton);
}

void GuideLayer::touchTuhaoButton(Ref* /*sender*/, TouchEventType type) {
    if (type != TouchEventType::Ended || curGuideIdx != kBoostGiftStep) return;
    for (const char* boost : {item::kFullFireBoost, item::kDoubleScoreBoost, item::kSprintBoost}) store::give(boost, 1);
    store::give(item::kGold, 100);
    advance();
}

void GuideLayer::touchBuyButton(Ref* /*sender*/, TouchEventType type) {
    if (type != TouchEventType::Ended || curGuideIdx != kPackGiftStep) return;
    if (Node* panel = getChildByTag(kGiftPanelTag)) panel->setVisible(false);
    const char* pack = store::balance(item::kAllPlanesPack) > 0 ? item::kTycoonPack : item::kAllPlanesPack;
    parentNode->addChild(PurchaseLayer::create(this, pack, from::kTutorialGift), 1000);
    ++curGuideIdx;
}
