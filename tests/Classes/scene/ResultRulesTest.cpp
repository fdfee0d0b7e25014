/*
 * Checks the rules of the result without a scene: chest draws, gold, advice and tip texts. The
 * draws take their random source as an argument, so one test feeds in the rolls from 1 to 100 and
 * another a seeded generator.
 */
#include "scene/ResultRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "data/ItemIds.h"

namespace {

using namespace result;

// The count matters, because gold also comes in lesser prizes of 500, 1000 and 5000.
bool isBigPrize(const ChestReward& chest) {
    return chest.itemId == item::kGold && chest.count == 10000;
}

bool isSecondPrize(const ChestReward& chest) {
    return chest.itemId == item::kStrikeCharge;
}

TEST(ResultRules, EachRewardHasItsShareOfTheHundredRolls) {
    std::map<std::pair<std::string_view, int>, int> shares;
    for (int roll = 1; roll <= 100; ++roll) {
        // Only a draw up to 100 gets the roll; others get their lowest value, so the opened chest
        // depends on the roll alone.
        const ChestReward won = drawForOneChest(0, [roll](int low, int high) { return high == 100 ? roll : low; })[0];
        ++shares[{won.itemId, won.count}];
    }
    // Whole maps are compared, so a reward that is not listed fails too.
    EXPECT_EQ(shares, (decltype(shares){{{item::kGold, 500}, 30},
                                        {{item::kDoubleScoreBoost, 3}, 10},
                                        {{item::kSprintBoost, 1}, 10},
                                        {{item::kReviveCount, 2}, 10},
                                        {{"tili", 5}, 10},
                                        {{item::kGold, 1000}, 10},
                                        {{item::kFullFireBoost, 2}, 5},
                                        {{item::kSuperReviveCount, 3}, 5},
                                        {{item::kShieldCharge, 3}, 5},
                                        {{item::kGold, 5000}, 5}}));
}

TEST(ResultRules, TheBigPrizesAppearOnceEachAndNeverInTheOneChestOpened) {
    std::mt19937 generator(1);
    const RandomInt randomInt = [&](int low, int high) { return std::uniform_int_distribution(low, high)(generator); };
    for (int round = 0; round < 500; ++round) {
        const int opened = round % kChestCount;
        const Chests one = drawForOneChest(opened, randomInt);
        ASSERT_FALSE(isBigPrize(one[opened]) || isSecondPrize(one[opened]));
        for (const Chests& chests : {one, drawForOpenAll(randomInt)}) {
            ASSERT_EQ(std::ranges::count_if(chests, isBigPrize), 1);
            ASSERT_EQ(std::ranges::count_if(chests, isSecondPrize), 1);
            ASSERT_EQ(std::ranges::count(chests, 0, &ChestReward::count), 0);
        }
    }
}

// One gold per 48 points, then the bonus, then the VIP's half: 144 gives 3, raised to 4.5 and cut
// to 4, while 480 gives 10, which with 200 makes 210, raised to 315.
TEST(ResultRules, GoldRoundsDownAndAVipGetsHalfAsMuchAgain) {
    EXPECT_EQ(battleGold(47, 0, false), 0);
    EXPECT_EQ(battleGold(48, 0, false), 1);
    EXPECT_EQ(battleGold(144, 0, true), 4);
    EXPECT_EQ(battleGold(480, 200, true), 315);
}

TEST(ResultRules, AdviceFitsThePlayer) {
    using enum AdviceTip;
    using enum UpgradeHint;
    EXPECT_EQ(adviceAfterWin(Affordable, Affordable), (Advice{LevelUp, SpendOnSkills}));
    EXPECT_EQ(adviceAfterWin(TooDear, TooDear), (Advice{GoldPack, SupremePack}));
    EXPECT_EQ(adviceAfterWin(Complete, Complete), (Advice{RevivePack, SupremePack}));
    EXPECT_EQ(adviceAfterLoss(true, false), (Advice{Missions, PlanePack}));
    EXPECT_EQ(adviceAfterLoss(false, true), (Advice{SupremePack, RevivePack}));
}

TEST(ResultRules, ATipsTextIsNoFormatString) {
    // Only the first %d takes the number; other specifiers, braces and a lone % stay as they are.
    EXPECT_EQ(withNumber("%s%n {} %d gold, %d", 12), "%s%n {} 12 gold, %d");
    EXPECT_EQ(withNumber("100%", 12), "100%");
}

}  // namespace
