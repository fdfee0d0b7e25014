/*
 * Builds the list of goods that the store is started with: those bought with gold, the gold packs
 * and the rest. The list of goods bought with gold also answers isGoldBoughtGood, so an entry
 * added there changes both the catalogue and that answer. Prices come from the game's own cost
 * tables, not from constants here.
 */
#include "data/Catalogue.h"

#include <algorithm>

#include "data/ItemIds.h"
#include "data/PlaneManager.h"
#include "data/StoreSecret.h"
#include "store/Store.h"

namespace {

struct GoldPack {
    const char* itemId;
    int gold;
};

// The packs that bring other goods too hold from 2000 to 20000 gold, so the one on offer for gold alone holds more.
constexpr GoldPack kGoldPacks[] = {
    {item::kSmallGoldPack, 5000},
    {item::kBigGoldPack, 15000},
    {item::kSuperGoldPack, 30000},
};

// clang-format off
constexpr const char* kOtherGoods[] = {
    item::kGold, item::kPlane3, item::kPlane4, item::kExpeditionMode, item::kUnlimitedStamina, item::kOpenAll,
    item::kBulletTopLevel, item::kWingPlaneTopLevel, item::kBurstTopLevel,
    item::kProtectTopLevel, item::kKillSkillTopLevel, item::kAttackRangeTopLevel,
    item::kShieldCharge, item::kStrikeCharge, item::kReviveCount, item::kSuperReviveCount,
    item::kFullFireBoost, item::kDoubleScoreBoost, item::kSprintBoost,
    item::kRevive, item::kSuperRevive, item::kStaminaRefill,
    item::kAllLevelsPack, item::kAllPlanesPack, item::kAllStaminaPack, item::kRevivePack, item::kUnlockPack,
    item::kSupremePack, item::kTycoonPack, item::kGiftPack1, item::kGiftPack2, item::kGiftPack3,
    item::kShieldPack, item::kStrikePack, item::kOpenAllPack, item::kTenDrawPack,
};
// clang-format on

// A level is listed at the price of its first step.
std::vector<store::Good> goldBoughtGoods() {
    std::vector<store::Good> goods;
    const auto add = [&goods](std::string itemId, double price) {
        // The id is taken by value and moved into the list, so both literals and strings can be
        // passed.
        goods.push_back({std::move(itemId), store::Sale::ForCurrency, price});
    };
    const PlaneManager* planes = PlaneManager::getInstance();
    for (int skill = 0; skill < kSkillCount; ++skill) add(item::kSkillLevels[skill], skillCostInfo[skill][0]);
    for (int id = 0; id < kPlaneCount; ++id) add(item::kPlaneLevels[id], planes->getPlaneCostInfo(id, 0).price);
    // Plane ids count from 0, so the second plane has id 1. Level -1 asks for the price of the
    // plane itself, not of a level.
    add(item::kPlane2, planes->getPlaneCostInfo(1, -1).price);
    return goods;
}

}  // namespace

void initGoodsStore() {
    store::Catalogue catalogue{item::kGold, goldBoughtGoods()};
    // Only the id and the gold it brings are given; the other fields keep the defaults of
    // store::Good.
    for (const auto& [itemId, gold] : kGoldPacks) catalogue.goods.push_back({.id = itemId, .currencyCredit = gold});
    for (const char* itemId : kOtherGoods) catalogue.goods.push_back({itemId});
    store::initialize(kStoreSecret, std::move(catalogue));
}

bool isGoldBoughtGood(std::string_view itemId) {
    // Builds the list anew for each question, so it needs the cost tables but not a started store.
    return std::ranges::count(goldBoughtGoods(), itemId, &store::Good::id) > 0;
}
