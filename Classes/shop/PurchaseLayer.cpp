#include "shop/PurchaseLayer.h"

#include "data/Catalogue.h"
#include "data/ItemIds.h"
#include "data/PlaneManager.h"
#include "data/UserDataManager.h"
#include "engine/action/Actions.h"
#include "scene/Popup.h"
#include "services/PlatBridge.h"
#include "services/ResMgr.h"
#include "shop/StoreEventHandler.h"

using namespace engine;

namespace {

// What a screen takes for the next unit of a good; 0 for one that is not sold for gold.
int goldPriceOf(std::string_view itemId) {
    const PlaneManager& planes = *PlaneManager::getInstance();
    for (int skill = 0; skill < kSkillCount; ++skill) {
        if (itemId != item::kSkillLevels[skill]) continue;
        return skillCostInfo[skill][std::min(planes.getPlaneSkillLVById()[skill], kMaxSkillLevel - 1)];
    }
    for (int plane = 0; plane < kPlaneCount; ++plane) {
        if (itemId != item::kPlaneLevels[plane]) continue;
        return static_cast<int>(planes.getPlaneCostInfo(plane, planes.getPlaneLVById(plane)).price);
    }
    return itemId == item::kPlane2 ? static_cast<int>(planes.getPlaneCostInfo(1, -1).price) : 0;
}

}  // namespace

PurchaseLayer::~PurchaseLayer() {
    if (s_pPurchaseLayer == this) s_pPurchaseLayer = nullptr;
}

bool PurchaseLayer::init(Ref* asker, std::string_view itemId, std::string_view tag) {
    swallowTouches();
    dimLayer = popup::addDim(this, isGoldBoughtGood(itemId) ? 0 : popup::kDimOpacity);
    opener = asker;
    goodItemId = itemId;
    fromTag = tag;
    goldOwed = goldPriceOf(itemId);
    saveHold.emplace(saveFile());
    buyDirectly();
    return true;
}

void PurchaseLayer::buyDirectly() {
    run(sequence(delay(0.01f), call([this] { showPurchaseDialog(); })));
}

void PurchaseLayer::showPurchaseDialog() {
    // Two fingers can open two layers at once, and each must get the answer to its own request.
    s_pPurchaseLayer = this;
    if (!StoreEventHandler::getCurStoreEventHandler()->buyItem(goodItemId)) menuCancelCallback(nullptr);
}

void PurchaseLayer::onPurchaseOk(const std::string& eventItemId) {
    goldOwed = 0;
    moveOpenerOn();
    PlatBridge::showToast(ResMgr::getInstance()->getString(applyAfterEffects(eventItemId)));
    UserDataManager::sharedUserDataManager()->saveUserData();
    settle();
    removeFromParent();
}

void PurchaseLayer::menuCancelCallback(Ref* /*sender*/) {
    moveOpenerOn();
    continueWithoutGood();
    settle();
    removeFromParent();
}

// A second finger can close the opener, or cover it with another scene, before the store has been asked.
void PurchaseLayer::onExit() {
    if (!saveHold) return;
    settle();
    stopAllActions();
    run(removeSelf());
}

void PurchaseLayer::settle() {
    UserDataManager::sharedUserDataManager()->addGoldCount(std::exchange(goldOwed, 0));
    saveHold.reset();
    if (s_pPurchaseLayer == this) s_pPurchaseLayer = nullptr;
    // The opener is usually the parent, and the two would keep each other alive.
    autorelease(std::exchange(opener, nullptr));
}
