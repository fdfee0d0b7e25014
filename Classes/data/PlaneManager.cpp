/*
 * Works out plane stats, prices and upgrade hints from constant tables and the balances held by
 * the store. No level is cached here: each call asks the store again. Stored levels are clamped
 * before they index a table, and planeInfoAt turns a level into stats for both the current and the
 * maximum view. The two isCanBuy methods find the next price and pass it to hintFor, which
 * compares it with the player's gold.
 */
#include "data/PlaneManager.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "store/Store.h"

// clang-format off
constexpr std::array<std::array<int, kMaxSkillLevel>, kSkillCount> skillCostInfo{{
    {1200, 2500, 6000, 7000, 12000},  // bullet
    {1500, 2000, 5000, 6000, 10000},  // wing plane
    { 800, 1500, 3000, 5000,  7000},  // burst
    { 600, 1500, 5000, 7000,  9000},  // protect
    { 500, 1500, 5000, 6000,  8000},  // kill skill
    {1000, 2000, 4000, 5000,  6000},  // attack range
}};
// clang-format on

namespace {

// One above the highest stored level, 19, so it is also the number of levels and sizes the price
// table: 20 / 5 = 4 columns.
constexpr int kShownMaxLevel = kMaxPlaneLevel + 1;
constexpr int kLevelsPerPrice = 5;

struct PlanePurchase {
    const char* itemId;
    PayType payType;
    float price;
};

struct FightWeights {
    int perPlaneLevel;
    int perSkillLevel;
    int base;
};

// clang-format off
constexpr PlaneBase planeBase[kPlaneCount] = {
    //                                     growth of
    // id attack second   hp  score gold   attack hp     score  gold
    {  0,  100,   200,  1000,   0,   0,    0.03f, 0.05f, 0.03f, 0.03f},
    {  1,  150,   250,  2000,   0,   0,    0.03f, 0.08f, 0.04f, 0.04f},
    {  2,  250,   300,  2000,   0,   0,    0.10f, 0.05f, 0.05f, 0.05f},
    {  3,  100,   200,  3000,   0,   0,    0.08f, 0.08f, 0.08f, 0.08f},
};

// From plane 1 on: plane 0 is always owned.
constexpr PlanePurchase planeCostInfo[kPlaneCount - 1] = {
    {item::kPlane2, PayType::Gold, 20000},
    {item::kPlane3, PayType::Pack, 0},
    {item::kPlane4, PayType::Pack, 0},
};

// Indexed by plane, then by level / 5: plane 1 at level 12 pays column 2, which is 3000.
constexpr int planeLevelCostInfo[kPlaneCount][kShownMaxLevel / kLevelsPerPrice] = {
    // 0-4  5-9  10-14 15-19
    { 500, 1000, 1500, 2000},
    {1000, 2000, 3000, 4000},
    {2000, 3000, 4000, 5000},
    {3000, 4000, 5000, 6000},
};

constexpr FightWeights kFightWeights[kPlaneCount] = {
    // plane level, skill level, base
    {400, 500,  5000},
    {500, 600,  8000},
    {600, 700, 15000},
    {700, 800, 30000},
};
// clang-format on

// Levels index tables, so a stored one is brought into range.
int levelOf(const char* itemId, int maxLevel) {
    return std::clamp(store::balance(itemId), 0, maxLevel);
}

// Attack and hit points are multiplied by their growth, while the two bonuses add it. Plane 1 at
// level 10 has 2000 * (1 + 0.08 * 10) = 3600 hit points and a score bonus of 0 + 0.04 * 10 = 0.4.
// secondStat has no growth of its own and uses that of attack.
_PlaneInfo planeInfoAt(int planeId, int level, const _PlaneSkillLv& skillLevels) {
    const PlaneBase& base = planeBase[planeId];
    return {
        .id = planeId,
        .level = level,
        .maxLevel = kShownMaxLevel,
        .attack = base.attack * (1 + base.attackGrowth * level),
        .secondStat = base.secondStat * (1 + base.attackGrowth * level),
        .hp = base.hp * (1 + base.hpGrowth * level),
        .scoreBonus = base.scoreBonus + base.scoreBonusGrowth * level,
        .goldBonus = base.goldBonus + base.goldBonusGrowth * level,
        .skillLevels = skillLevels,
        .base = base,
    };
}

UpgradeHint hintFor(int price) {
    return UserDataManager::sharedUserDataManager()->getGoldCount() < price ? UpgradeHint::TooDear
                                                                            : UpgradeHint::Affordable;
}

}  // namespace

PlaneManager* PlaneManager::getInstance() {
    static PlaneManager _sInstance;
    return &_sInstance;
}

bool PlaneManager::checkHaveBuyPlane(int planeId) const {
    if (planeId < 0 || planeId >= kPlaneCount) return false;
    // Plane 0 has no entry in planeCostInfo, and testing for it first keeps the index from
    // becoming -1.
    return planeId == 0 || store::balance(planeCostInfo[planeId - 1].itemId) > 0;
}

int PlaneManager::getPlaneLVById(int planeId) const {
    return levelOf(item::kPlaneLevels[planeId], kMaxPlaneLevel);
}

_PlaneSkillLv PlaneManager::getPlaneSkillLVById() const {
    _PlaneSkillLv levels;
    for (int skill = 0; skill < kSkillCount; ++skill)
        levels[skill] = levelOf(item::kSkillLevels[skill], kMaxSkillLevel);
    return levels;
}

// Plane 0 at level 10 with skill levels that add up to 6 gives 10 * 400 + 6 * 500 + 5000 = 12000.
// The skill levels are shared by all planes; only their weight differs.
int PlaneManager::getFight(int planeId) const {
    const _PlaneSkillLv skills = getPlaneSkillLVById();
    const FightWeights& weights = kFightWeights[planeId];
    return getPlaneLVById(planeId) * weights.perPlaneLevel +
           std::reduce(skills.begin(), skills.end()) * weights.perSkillLevel + weights.base;
}

_PlaneInfo PlaneManager::getPlaneInfoById(int planeId) const {
    return planeInfoAt(planeId, getPlaneLVById(planeId), getPlaneSkillLVById());
}

_PlaneInfo PlaneManager::getMaxPlaneInfoById(int planeId) const {
    return planeInfoAt(planeId, kShownMaxLevel, getPlaneSkillLVById());
}

_PlaneCostInfo PlaneManager::getPlaneCostInfo(int planeId, int level) const {
    // A negative level asks for the plane itself rather than an upgrade, and then planeId has to
    // be at least 1.
    if (level < 0) {
        const PlanePurchase& purchase = planeCostInfo[planeId - 1];
        return {purchase.itemId, purchase.payType, purchase.price};
    }
    // The cap keeps level 20, the shown maximum, in the last price column, since 20 / 5 would be
    // one past it.
    const int price = planeLevelCostInfo[planeId][std::min(level, kMaxPlaneLevel) / kLevelsPerPrice];
    return {item::kPlaneLevels[planeId], PayType::Gold, static_cast<float>(price)};
}

UpgradeHint PlaneManager::isCanBuySkillUpdata() const {
    constexpr int kNothingToBuy = std::numeric_limits<int>::max();
    const _PlaneSkillLv levels = getPlaneSkillLVById();
    int cheapest = kNothingToBuy;
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // A level indexes the price of the step to the next one, so a skill at the top has no
        // entry and is skipped. With all levels at 0 the cheapest is 500.
        if (levels[skill] < kMaxSkillLevel) cheapest = std::min(cheapest, skillCostInfo[skill][levels[skill]]);
    }
    return cheapest == kNothingToBuy ? UpgradeHint::Complete : hintFor(cheapest);
}

UpgradeHint PlaneManager::isCanBuyPlaneUpdata() const {
    const int planeId = UserDataManager::sharedUserDataManager()->getSelectPlaneId();
    const int level = getPlaneLVById(planeId);
    // Checked before pricing, because getPlaneCostInfo caps the level and would quote a price at
    // the top too.
    if (level >= kMaxPlaneLevel) return UpgradeHint::Complete;
    return hintFor(static_cast<int>(getPlaneCostInfo(planeId, level).price));
}
