// The packs that the hub offers: through the gift icon, the VIP button and the bars' "more" buttons.
#include "data/ItemIds.h"
#include "data/Stamina.h"
#include "engine/Engine.h"
#include "scene/MainLayer.h"
#include "scene/VipPopup.h"
#include "services/PlatBridge.h"
#include "services/ResMgr.h"
#include "shop/PurchaseLayer.h"
#include "store/Store.h"

using namespace engine;

void MainLayer::initGiftIcons() {
    const Vec2 centre{550, visibleSize().y - 130};
    m_tycoonGiftIcon = addChild(GiftIcon::create(GiftIcon::Pack::Tycoon, centre), kZOrnaments);
    m_supremeGiftIcon = addChild(GiftIcon::create(GiftIcon::Pack::Supreme, centre), kZOrnaments);
    m_tycoonGiftIcon->setVisible(false);
}

void MainLayer::showGiftIcon() {
    // Owning either pack swaps the icons for good, as nothing here swaps them back. updataInfo
    // calls this on every refresh, so a purchase shows without a new entry.
    if (store::balance(item::kAllPlanesPack) == 0 && store::balance(item::kGiftPack2) == 0) return;
    m_supremeGiftIcon->setVisible(false);
    m_tycoonGiftIcon->setVisible(true);
}

bool MainLayer::onTouchBegan(const Touch& touch) {
    // The two icons share one place, and so one box.
    if (!m_supremeGiftIcon->getBoundingBox().contains(touch.location)) return true;
    if (m_supremeGiftIcon->isVisible()) {
        onAnimationEvent();
    } else {
        onAnimationEvent2();
    }
    return true;
}

void MainLayer::onAnimationEvent() {
    // The icon offers the pack with all planes first, and the Supreme pack once that one is owned.
    // The latter opens on the low popup layer, 10, instead of the default 100.
    if (store::balance(item::kAllPlanesPack) > 0) {
        openShopNow(item::kSupremePack, "", kZLowPopup);
    } else {
        openShopNow(item::kAllPlanesPack);
    }
    m_supremeGiftIcon->playIdle();
}

void MainLayer::onAnimationEvent2() {
    openShopNow(item::kTycoonPack);
    m_tycoonGiftIcon->playIdle();
}

void MainLayer::showVip(Ref*, TouchEventType type) {
    // The pointer doubles as the sign that the popup is open, so a second tap adds no other one.
    if (type != TouchEventType::Ended || m_vipPopup) return;
    m_vipPopup = addChild(VipPopup::create([this] { onVipClose(); }, [this] { onVipGet(); }), kZVipPopup);
}

void MainLayer::onVipClose() {
    // Needs an open popup. The pointer is cleared in the same step, or showVip would refuse to
    // open it again.
    std::exchange(m_vipPopup, nullptr)->removeFromParent();
}

void MainLayer::onVipGet() {
    // Even with no delay the shop is opened by an action, not inside the popup's own callback. The
    // popup stays open beneath it, at 8 against 100.
    popShopLayer(item::kSupremePack, "", 0);
}

void MainLayer::touchExpMoreButton(Ref*, TouchEventType type) {
    if (stamina::isUnlimited()) {
        PlatBridge::showToast(ResMgr::getInstance()->getString("toast_info_have_buy"));
    } else if (type == TouchEventType::Began) {
        showShop(Shop::Stamina);
    }
}

void MainLayer::touchGoldMoreButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) showShop(Shop::Gold);
}

void MainLayer::touchTiliBuyBigButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) openShopNow(item::kAllStaminaPack);
}

void MainLayer::showShop(Shop kind) {
    // Passes Ended because the handler ignores every other touch type.
    if (kind == Shop::Stamina) touchTiliBuyBigButton(nullptr, TouchEventType::Ended);
    if (kind == Shop::Gold) openShopNow(item::kSuperGoldPack);
}

void MainLayer::popShopLayer(const std::string& itemId, const std::string& fromTag, float delaySeconds) {
    // The strings are captured by value, since the references may be gone by the time the delay is
    // over.
    run(sequence(delay(delaySeconds), call([this, itemId, fromTag] { openShopNow(itemId, fromTag); })));
}

void MainLayer::openShopNow(const std::string& itemId, const std::string& fromTag, int z) {
    addChild(PurchaseLayer::create(this, itemId, fromTag), z);
}
