// The HUD's pack offers: the VIP button, the tycoon pack that replaces it, and the offer for an empty skill.
#include <utility>

#include "battle/HudLayer.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "scene/GiftIcon.h"
#include "scene/VipPopup.h"
#include "services/GameButton.h"
#include "shop/PurchaseLayer.h"

using namespace engine;

namespace {

constexpr int kVipZ = 4, kTycoonZ = 5;

bool isVip() {
    return UserDataManager::sharedUserDataManager()->getIsVip();
}

}  // namespace

// Creates both offers in nearly the same spot, one for each VIP state, and lets updateVip choose
// between them.
void HudLayer::initVipBtn() {
    const float top = visibleSize().y;
    tycoonAnimation = addChild(GiftIcon::create(GiftIcon::Pack::Tycoon, {550, top - 130}), kTycoonZ);
    TouchListener offerTouchListener;
    offerTouchListener.began = std::bind_front(&HudLayer::onPackButtonTouchBegan, this);
    // The touch goes on to whatever else listens, so the offer's listener doesn't block play.
    offerTouchListener.swallows = false;
    tycoonAnimation->listenToTouches(offerTouchListener);

    frames().addSheet("PopUI5.plist");
    // The HUD's own copy of the hub's button, which draws in one call with the rest of the HUD.
    GameButton* button = addChild(GameButton::create("hud_vip_btn.png"), kVipZ);
    button->setName("vip_btn");
    button->setPosition({580, top - 150});
    button->onTap([this] { showVip(); });
    if (!isVip()) button->run(VipPopup::buttonPulse());
    vipButton = button;
    updateVip();
}

void HudLayer::updateVip() {
    // initButtons reaches this through updateSkillBtn before initVipBtn has made either node.
    if (!tycoonAnimation || !vipButton) return;
    tycoonAnimation->setVisible(isVip());
    vipButton->setVisible(!isVip());
}

bool HudLayer::onPackButtonTouchBegan(const Touch& touch) {
    // The tappable part is smaller than the animation's box: with its corner at (500, 800) it
    // spans x 554 to 674 and y 815 to 915.
    const Rect hitArea{tycoonAnimation->getBoundingBox().origin + Vec2(54, 15), {120, 100}};
    // Visibility is tested here so that a hidden offer can't be opened by a tap on its place.
    if (tycoonAnimation->isVisible() && hitArea.contains(touch.location)) {
        offerPack(item::kTycoonPack, from::kHudTycoonOffer);
    }
    return true;
}

void HudLayer::showVip() {
    if (isVip()) return;
    pauseGame();
    vipPopup = addChild(VipPopup::create([this] { onVipCancel(); }, [this] { onVipConfirm(); }), kPopupZ);
}

void HudLayer::onVipCancel() {
    if (!vipPopup) return;
    resumeGame();
    std::exchange(vipPopup, nullptr)->removeFromParent();
}

// Doesn't resume, unlike onVipCancel: the battle stays paused for the purchase that follows. The
// delayed call runs on the HUD, so it outlives the popup. Emptying vipPopup makes a second confirm
// or cancel return early.
void HudLayer::onVipConfirm() {
    if (!vipPopup) return;
    run(sequence(delay(0.1f), call([this] { openVipPackOffer(); })));
    std::exchange(vipPopup, nullptr)->removeFromParent();
}

void HudLayer::openVipPackOffer() {
    offerPack(item::kSupremePack, from::kHudVipOffer);
}

void HudLayer::showPurchaseLayer(SkillButtonId type, bool check) {
    if (check) return;
    // Any type other than Kill is tagged as the empty shield.
    offerPack(item::kSupremePack, type == SkillButtonId::Kill ? from::kEmptyStrike : from::kEmptyShield);
}

// The from-tag has the purchase resume the battle.
void HudLayer::offerPack(const char* itemId, const char* fromTag) {
    pauseGame();
    PurchaseLayer::open(this, itemId, fromTag);
}
