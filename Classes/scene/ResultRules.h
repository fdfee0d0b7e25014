// The rules of the result screen: what the chests hold, what a battle pays and which advice fits the player.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "data/PlaneManager.h"

struct ChestReward {
    std::string_view itemId;  // a good, or result::kStaminaPoints
    int count = 0;
    std::string_view icon;
};

enum class AdviceTip {
    LevelUp = 1,
    GoldPack = 2,
    SpendOnSkills = 3,
    RaiseSkills = 4,
    Missions = 5,
    PlanePack = 6,
    SupremePack = 7,
    RevivePack = 8,
};

namespace result {

inline constexpr int kChestCount = 5;
inline constexpr std::string_view kStaminaPoints = "tili";
inline constexpr std::string_view kCoinIcon = "update_icon_gold.png";

using Chests = std::array<ChestReward, kChestCount>;
// Both bounds are inclusive.
using RandomInt = std::function<int(int, int)>;

// The two big prizes lie in any two chests.
Chests drawForOpenAll(const RandomInt& randomInt);
// The two big prizes lie in two of the chests that were passed over.
Chests drawForOneChest(int opened, const RandomInt& randomInt);

int battleGold(int score, int firstClearGold, bool vip);

struct Advice {
    AdviceTip first;
    AdviceTip second;

    bool operator==(const Advice&) const = default;
};

Advice adviceAfterWin(UpgradeHint plane, UpgradeHint skills);
Advice adviceAfterLoss(bool missionRewardsLeft, bool ownsPackPlanes);

// Puts the number in place of the first "%d". Nothing else in the text has a meaning.
std::string withNumber(std::string text, int number);

}  // namespace result
