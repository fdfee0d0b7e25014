#include "scene/GuideLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>

#include "data/Codes.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/base/Placement.h"
#include "engine/scene/ClippingNode.h"
#include "scene/PointingHand.h"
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
// The speech is tried at its own height first, then ever further above and below it, in these steps.
constexpr float kSpeechStep = 8;
constexpr float kLookAgain = 0.25f;  // seconds, for a plane that flies in under the lesson

Rect worldBox(const Node& node) {
    return transformedBox(node.getWorldTransform(), node.getContentRect());
}

Rect joined(const Rect& a, const Rect& b) {
    const Vec2 origin = glm::min(a.origin, b.origin);
    return {origin, glm::max(a.end(), b.end()) - origin};
}

// Unlike a popup's it takes no touches, which are the tutorial layer's to hear.
void addDimming(Node* parent, int opacity) {
    Node* dimming = parent->addChild(ColorLayer::create(kBlack, opacity), -1);
    dimming->setTag(kDimTag);
    dimming->setUse(Node::Use::HidesBeneath);
}

Sprite* pulsing(Sprite* sprite, Vec2 position) {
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
    const Node *box = rootWidget->child("bg"), *portrait = rootWidget->child("touxiang");
    speechAtRest = joined(worldBox(*box), worldBox(*portrait));
    speechRestY = {box->getPosition().y, portrait->getPosition().y};

    initSpotlight();
    registerTouch();
    guideStartWithIdx(step);
    every(kLookAgain, [this](float) { keepLessonInView(); });
    return true;
}

void GuideLayer::initSpotlight() {
    spotlightNode = addChild(Node::create(), 1);
    stencil = pulsing(Sprite::create("ui/guide_bg.png"), {320, 65});
    addDimming(spotlightNode->addChild(ClippingNode::createInverted(stencil)), 100);
    // These lie over the clipping node: inside it the hole would cut them too.
    rimSprite = spotlightNode->addChild(pulsing(Sprite::create("ui/guide_rim.png"), {320, 65}));
    rimSprite->setName("spotlight");
    rimSprite->setUse(Use::Read);  // and the control that shows through the hole within it
    handSprite = spotlightNode->addChild(pulsing(pointing_hand::create(), {320, 265}));
    stencil->setName("spotlight_hole");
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
    curGuideIdx == kBoostGiftStep && !hasBoostKit() ? showGudieTuhao() : advance();
}

void GuideLayer::guideEndWithIdx(int /*step*/) {
    UserDataManager::sharedUserDataManager()->setGuideIdx(curGuideIdx);
    UserDataManager::sharedUserDataManager()->saveUserData();
}

void GuideLayer::showRichText(int step, bool again) {
    showRichSpeech(storyText, fmt::format("guide_{}{}", step, again ? "_again" : ""), 23, {125, -40});
}

void GuideLayer::moveSpotlight(Vec2 point) {
    for (Sprite* part : {stencil, rimSprite, handSprite}) part->setPosition(point);
}

// For a text that is shown with the spotlight, which dims the screen itself and has its own way of asking for a touch.
void GuideLayer::removePanelDimming() {
    if (Node* dimming = rootWidget->getChildByTag(kDimTag)) dimming->removeFromParent();
    rootWidget->child("bg")->child("hint")->setVisible(false);
}

// Both keep their places while nothing moves beneath them: each is laid at the first place of its own order that
// covers nothing kept in view.
void GuideLayer::keepLessonInView() {
    std::vector<Rect> kept;
    const Rect screen{{0, 0}, visibleSize()};
    if (spotlightNode->isVisible()) {
        const Vec2 size = stencil->getContentSize();
        kept.push_back({stencil->getPosition() - size / 2.f, size});
    }
    std::ranges::copy(taughtThings(), std::back_inserter(kept));
    if (rootWidget->isVisible()) {
        std::vector<Rect> places;
        for (float rise = 0; rise < screen.size.y; rise += kSpeechStep) {
            for (const float dy : {rise, -rise}) {
                places.push_back({speechAtRest.origin + Vec2(0, dy), speechAtRest.size});
            }
        }
        const float dy = places[leastCovering(places, screen, kept)].origin.y - speechAtRest.origin.y;
        rootWidget->child("bg")->setPositionY(speechRestY.x + dy);
        rootWidget->child("touxiang")->setPositionY(speechRestY.y + dy);
        kept.push_back({speechAtRest.origin + Vec2(0, dy), speechAtRest.size});
    }
    // The hand points at the hole from outside it.
    if (spotlightNode->isVisible()) pointing_hand::pointAt(*handSprite, kept.front(), kept);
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
    Node* gift = panel->addChild(Sprite::create(picture), 1);
    gift->setPosition(popup::screenCentre());
    gift->setUse(Use::Read);

    auto* button = GameButton::create("reward_btn_get_up.png", "reward_btn_get_down.png", "reward_btn_get_up.png");
    panel->addChild(button, 2)->setPosition(popup::screenCentre() - Vec2(0, 150));
    button->setName("btn_gift");
    button->setUse(Use::Read);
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
    // Saved with the goods by step 8, which saves as it acts.
    UserDataManager::sharedUserDataManager()->setGuideGiftGiven(UserDataManager::GuideGift::BoostKit);
    advance();
}

void GuideLayer::touchBuyButton(Ref* /*sender*/, TouchEventType type) {
    if (type != TouchEventType::Ended || curGuideIdx != kPackGiftStep) return;
    if (Node* panel = getChildByTag(kGiftPanelTag)) panel->setVisible(false);
    // Only offered while the gift is not yet the player's: the script passes over this step after that.
    parentNode->addChild(PurchaseLayer::create(this, item::kAllPlanesPack, from::kTutorialGift), 1000);
    ++curGuideIdx;
}
