/*
 * Works out chest contents, battle gold and advice from its arguments alone, without reading saved
 * data or touching the screen. Chance comes in through the caller's function, so the same series
 * of rolls gives the same chests. Both draws place the fixed prizes before the chance table fills
 * the rest, and a count of 0 marks a chest as still empty until then.
 */
#include "scene/ResultRules.h"

#include "data/ItemIds.h"

namespace result {
namespace {

struct ChestRow {
    ChestReward reward;
    int chance;  // in a hundred
};

// clang-format off
constexpr ChestRow chestRewardInfo[] = {
    // item                    count  icon                     chance
    {{item::kGold,             500,   kCoinIcon},              30},
    {{item::kDoubleScoreBoost, 3,     "game_start_sbjy.png"},  10},
    {{item::kSprintBoost,      1,     "game_start_wdfh.png"},  10},
    {{item::kReviveCount,      2,     "reborn_fh.png"},        10},
    {{kStaminaPoints,          5,     "icon_item_xtlb.png"},   10},
    {{item::kGold,             1000,  kCoinIcon},              10},
    {{item::kFullFireBoost,    2,     "game_start_hlqk.png"},  5},
    {{item::kSuperReviveCount, 3,     "reborn_cjfh.png"},      5},
    {{item::kShieldCharge,     3,     "update_protect.png"},   5},
    {{item::kGold,             5000,  kCoinIcon},              5},
    {{item::kGold,             10000, kCoinIcon},              0},
    {{item::kStrikeCharge,     5,     "update_kill.png"},      0},
};
// clang-format on

constexpr ChestReward kBigPrize = chestRewardInfo[10].reward;
// Both prizes are taken by position, so a row added or moved above them changes what they are.
constexpr ChestReward kSecondPrize = chestRewardInfo[11].reward;

constexpr int kScorePerGold = 48;

ChestReward drawReward(const RandomInt& randomInt) {
    const ChestRow* row = chestRewardInfo;
    // Each row passed takes its chance off the roll: 35 is over 30 and leaves 5, which is within
    // the second row's 10. The chances must add up to at least 100, or a high roll runs off the
    // table; a row with chance 0 is never drawn.
    for (int roll = randomInt(1, 100); roll > row->chance; ++row) roll -= row->chance;
    return row->reward;
}

void fillEmptyChests(Chests& chests, const RandomInt& randomInt) {
    for (ChestReward& chest : chests) {
        if (chest.count == 0) chest = drawReward(randomInt);
    }
}

// Looks from the chest behind `after` onwards, wrapping from 4 to 0. At least one chest must be
// empty, or the loop never ends.
ChestReward& nextEmptyChest(Chests& chests, int after) {
    do {
        after = (after + 1) % kChestCount;
    } while (chests[after].count != 0);
    return chests[after];
}

}  // namespace

Chests drawForOpenAll(const RandomInt& randomInt) {
    const int bigPrizeSlot = randomInt(0, kChestCount - 1);
    const int amongTheRest = randomInt(0, kChestCount - 2);
    // Steps over the big prize's slot: with that in 2, the rolls 0, 1, 2, 3 become 0, 1, 3, 4.
    const int secondPrizeSlot = amongTheRest >= bigPrizeSlot ? amongTheRest + 1 : amongTheRest;

    Chests chests{};
    chests[bigPrizeSlot] = kBigPrize;
    chests[secondPrizeSlot] = kSecondPrize;
    fillEmptyChests(chests, randomInt);
    return chests;
}

Chests drawForOneChest(int opened, const RandomInt& randomInt) {
    Chests chests{};
    // Filled first, so that neither prize can land in the opened chest.
    chests[opened] = drawReward(randomInt);
    nextEmptyChest(chests, randomInt(0, kChestCount - 1)) = kBigPrize;
    nextEmptyChest(chests, randomInt(0, kChestCount - 1)) = kSecondPrize;
    fillEmptyChests(chests, randomInt);
    return chests;
}

int battleGold(int score, int firstClearGold, bool vip) {
    // Divisions round down: a score of 4850 and 100 for a first clear make 101 + 100 = 201, and
    // vip adds 100 for 301.
    const int gold = score / kScorePerGold + firstClearGold;
    return vip ? gold + gold / 2 : gold;
}

Advice adviceAfterWin(UpgradeHint plane, UpgradeHint skills) {
    AdviceTip first = AdviceTip::RevivePack;
    if (plane == UpgradeHint::Affordable) first = AdviceTip::LevelUp;
    if (plane == UpgradeHint::TooDear) first = AdviceTip::GoldPack;
    return {first, skills == UpgradeHint::Affordable ? AdviceTip::SpendOnSkills : AdviceTip::SupremePack};
}

Advice adviceAfterLoss(bool missionRewardsLeft, bool ownsPackPlanes) {
    return {missionRewardsLeft ? AdviceTip::Missions : AdviceTip::SupremePack,
            ownsPackPlanes ? AdviceTip::RevivePack : AdviceTip::PlanePack};
}

std::string withNumber(std::string text, int number) {
    if (const std::size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(number));
    return text;
}

}  // namespace result
