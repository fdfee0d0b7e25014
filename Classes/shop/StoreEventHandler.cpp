/*
 * Turns the store's notifications into what the player receives. A purchase begins in buyItem, and
 * the store reports back through itemPurchased or marketPurchase. A market purchase first makes
 * the player a VIP, then looks its id up in a table of extra grants and credits them. Both reports
 * end by passing the id to the current PurchaseLayer, if there is one, so the screen behind it
 * finds balances that are already up to date.
 */
#include "shop/StoreEventHandler.h"

#include <algorithm>
#include <vector>

#include "data/Catalogue.h"
#include "data/Codes.h"
#include "data/ItemIds.h"
#include "data/PlaneManager.h"
#include "data/UserDataManager.h"
#include "engine/scene/Director.h"
#include "scene/MainLayer.h"
#include "services/AnalyzeBridge.h"
#include "services/PlatBridge.h"
#include "services/ResMgr.h"
#include "shop/PurchaseLayer.h"

using namespace item;

namespace {

constexpr std::string_view kGoodPrefix = "itemid_good_";
constexpr int kFullStamina = 10;

enum class Way { Give, SetTo };

struct Grant {
    const char* itemId;
    int amount;
    // Rows that leave this out add to the balance; SetTo replaces it.
    Way way = Way::Give;
};

// One row of the table. Its id is compared with the purchased one by content, and a good without a
// row brings nothing extra.
struct PackGrant {
    std::string_view obtained;
    bool fillsStamina;
    bool refreshesHub;
    std::vector<Grant> grants;
};

// A level is set, not added, so a skill that is already part of the way up ends exactly at the
// maximum.
constexpr Grant maxed(const char* skill) {
    return {skill, kMaxSkillLevel, Way::SetTo};
}

// What a good brings beyond its own unit. The store itself credits the gold of the gold packs.
// clang-format off
const PackGrant packGrantTable[] = {
    // obtained            stamina hub    grants
    {kAllLevelsPack,       false, false, {maxed(kBulletLevel), maxed(kWingPlaneLevel), maxed(kBurstLevel),
                                          maxed(kProtectLevel), maxed(kKillSkillLevel), maxed(kAttackRangeLevel)}},
    {kBulletTopLevel,      false, true,  {maxed(kBulletLevel)}},
    {kWingPlaneTopLevel,   false, true,  {maxed(kWingPlaneLevel)}},
    {kBurstTopLevel,       false, true,  {maxed(kBurstLevel)}},
    {kProtectTopLevel,     false, true,  {maxed(kProtectLevel)}},
    {kKillSkillTopLevel,   false, true,  {maxed(kKillSkillLevel)}},
    {kAttackRangeTopLevel, false, true,  {maxed(kAttackRangeLevel)}},
    {kPlane4,              false, true,  {}},
    {kPlane3,              false, true,  {}},
    {kSuperRevive,         false, false, {{kSuperReviveCount, 1}}},
    {kRevive,              false, false, {{kReviveCount, 1}}},
    {kRevivePack,          false, false, {{kReviveCount, 2}, {kSuperReviveCount, 1}}},
    {kSuperGoldPack,       false, true,  {}},
    {kUnlockPack,          false, true,  {{kGold, 8000}, {kExpeditionMode, 1}}},
    {kSupremePack,         false, false, {{kShieldCharge, 10}, {kStrikeCharge, 10}}},
    {kTycoonPack,          false, true,  {{kFullFireBoost, 5}, {kDoubleScoreBoost, 5}, {kSprintBoost, 5}, {kGold, 5000}}},
    {kGiftPack1,           false, true,  {{kShieldCharge, 5}, {kStrikeCharge, 5}, {kFullFireBoost, 5},
                                          {kDoubleScoreBoost, 5}, {kSprintBoost, 5}, {kGold, 20000}}},
    {kGiftPack3,           false, true,  {{kShieldCharge, 10}, {kStrikeCharge, 10}, {kFullFireBoost, 10},
                                          {kDoubleScoreBoost, 10}, {kSprintBoost, 10}, {kGold, 50000}}},
    {kGiftPack2,           false, false, {{kPlane3, 1}, {kPlane4, 1}, {kGold, 80000}}},
    {kAllPlanesPack,       false, true,  {{kPlane3, 1}, {kPlane4, 1}, {kGold, 2000}}},
    {kShieldPack,          false, false, {{kShieldCharge, 3}}},
    {kStrikePack,          false, false, {{kStrikeCharge, 3}}},
    {kStaminaRefill,       true,  false, {}},
    {kUnlimitedStamina,    true,  false, {}},
    {kAllStaminaPack,      true,  true,  {{kUnlimitedStamina, 1}, {kGold, 6000}}},
    {kOpenAllPack,         false, false, {{kOpenAll, 1}}},
};
// clang-format on

void refreshHub() {
    if (MainLayer* hub = MainLayer::running()) hub->updataInfo();
}

// A purchase can complete while no layer exists; the grants then stand and no screen is told.
void handOver(const std::string& itemId) {
    if (PurchaseLayer* layer = PurchaseLayer::getCurPurchaseLayer()) layer->onPurchaseOk(itemId);
}

// Does nothing for a player who is already a VIP, so the toast does not come back with every
// market purchase.
void makeVip() {
    UserDataManager* user = UserDataManager::sharedUserDataManager();
    if (user->getIsVip()) return;
    user->setIsVip(true);
    if (MainLayer::_curMainLayer) MainLayer::_curMainLayer->updataVipBtn();
    PlatBridge::showToast(ResMgr::getInstance()->getString("pop_vip"));
}

void grant(const PackGrant& pack) {
    if (pack.fillsStamina) {
        // Sets the value instead of adding to it: 3 and 9 both become 10.
        UserDataManager::sharedUserDataManager()->setPhysical(kFullStamina);
        UserDataManager::sharedUserDataManager()->saveUserData();
    }
    for (const auto& [itemId, amount, way] : pack.grants) {
        // Emptying the balance first makes the amount the final value: a level of 2 goes down to 0
        // and then up to kMaxSkillLevel.
        if (way == Way::SetTo) store::take(itemId, store::balance(itemId));
        store::give(itemId, amount);
    }
    // Comes after the loop so that the hub is updated from the new balances.
    if (pack.refreshesHub) refreshHub();
}

bool isInBattle() {
    const engine::Scene* scene = engine::director().getRunningScene();
    return scene && scene->getTag() == static_cast<int>(NodeTag::BattleScene);
}

}  // namespace

StoreEventHandler::~StoreEventHandler() {
    // A newer handler may have registered itself since; its registration must survive the end of
    // this one.
    if (s_StoreEventHandler == this) s_StoreEventHandler = nullptr;
}

bool StoreEventHandler::buyItem(const std::string& itemId) {
    // Logged before the attempt, so a refused purchase is counted too.
    AnalyzeBridge::addCustomEvent("buy_good", itemId);
    try {
        store::buy(itemId);
        return true;
    } catch (const store::UnknownItem&) {
        // Only an unknown id becomes false. Other exceptions pass through to the caller.
        return false;
    }
}

void StoreEventHandler::itemPurchased(const std::string& itemId) {
    AnalyzeBridge::addCustomEvent("purchase_ok_by_gold", itemId);
    // The prefix is cut off by length, not compared: itemid_good_nirvana_pack_ex is reported as
    // nirvana_pack_ex. The id must have at least the prefix's 12 characters, or substr throws.
    AnalyzeBridge::use(itemId.substr(kGoodPrefix.size()).c_str(), 1, store::price(itemId));
    if (isGoldBoughtGood(itemId)) refreshHub();
    handOver(itemId);
}

void StoreEventHandler::marketPurchase(std::string itemId) {
    makeVip();
    const auto pack = std::ranges::find(packGrantTable, itemId, &PackGrant::obtained);
    if (pack != std::end(packGrantTable)) grant(*pack);
    // The in-battle id is substituted only here, because the table lookup above needs the id that
    // the store reported.
    handOver(itemId == kTycoonPack && isInBattle() ? kTycoonPackInBattle : itemId);
}
