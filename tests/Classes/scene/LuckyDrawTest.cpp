/*
 * Plays the lucky draw through its buttons and holds what the cells say against what the store has
 * gained. The fixture opens the draw from the hub before each test. Its helpers take the balances
 * before a draw, add the prizes read off the result and compare the sum with the balances after
 * it. Goods are recognised by the words on their cells, so new wording has to be entered in the
 * table of names as well.
 */
#include <map>
#include <set>

#include "scene/LuckyDrawLayer.h"
#include "scene/LuckyDrawPopLayer.h"
#include "support/FromHubTest.h"

using namespace engine;

namespace {

using Goods = std::map<std::string, int>;

// By what a cell says. The other cells say an amount of gold.
const std::map<std::string, std::string> kGoodNamed{
    {"TEMPEST", item::kPlane2},          {"SOLARIS", item::kPlane3},          {"ECLIPSE", item::kPlane4},
    {"FULL FIRE", item::kFullFireBoost}, {"DOUBLE", item::kDoubleScoreBoost}, {"SHIELD", item::kShieldCharge},
    {"STRIKE", item::kStrikeCharge},     {"REVIVE", item::kReviveCount},      {"SUPER REVIVE", item::kSuperReviveCount},
};

class LuckyDrawTest : public FromHubTest {
protected:
    void SetUp() override {
        launchToHub();
        tapAndSettle("btn_luckydraw");
    }

    // Covers gold and every good in the name table, so a prize credited to the wrong one of them
    // shows up too.
    static Goods balances() {
        Goods goods{{item::kGold, gold()}};
        for (const auto& [name, id] : kGoodNamed) goods[id] = store::balance(id);
        return goods;
    }

    // What the cells of the result say, in order.
    static std::vector<std::string> prizesShown() {
        std::vector<std::string> prizes;
        for (const Node* cell : find<LuckyDrawPopLayer>()->getChildren()) {
            if (const Node* text = cell->getChildByName("text_prize")) prizes.push_back(shown(text));
        }
        return prizes;
    }

    // Works on its own copy of the balances. A known name adds one of that good, and other text is
    // read as an amount of gold: "STRIKE" and "500" add one charge and 500 gold. A word that is
    // missing from the table makes std::stoi throw, which fails the test.
    static Goods withPrizesShown(Goods goods) {
        for (const std::string& prize : prizesShown()) {
            if (kGoodNamed.contains(prize)) {
                ++goods[kGoodNamed.at(prize)];
            } else {
                goods[item::kGold] += std::stoi(prize);
            }
        }
        return goods;
    }

    // Finds the cell whose area contains the centre of the frame, so the frame may be larger than
    // the cell or slightly off it.
    static std::string prizeUnderHighlight() {
        for (const Node* cell : find("display_item")->getParent()->getChildren()) {
            const Node* text = cell->getChildByName("text_prize");
            if (text && cell->containsWorldPoint(centreOf(*find("select_frame")))) return shown(text);
        }
        return "(none)";
    }

    void expectSpinFor(int price) {
        Goods before = balances();
        before[item::kGold] -= price;
        tapAndSettle("btn_draw_one");
        // A second press during the spin must neither charge again nor draw again; the balance
        // check below would show both.
        tapAndSettle("btn_draw_one");
        wait(1.6);
        // The result may not come up early, and then has 1.3 seconds to appear.
        EXPECT_FALSE(find<LuckyDrawPopLayer>());
        ASSERT_TRUE(until("LuckyDrawPopLayer", 1.3));
        EXPECT_THAT(prizesShown(), testing::ElementsAre(prizeUnderHighlight()));
        EXPECT_EQ(balances(), withPrizesShown(before));
        // With the result on top, this press closes it instead of starting another spin.
        tapAndSettle("btn_draw_one");
        EXPECT_FALSE(find<LuckyDrawPopLayer>());
    }

    static void setGold(int amount) {
        store::take(item::kGold, gold());
        store::give(item::kGold, amount);
    }
};

// A roll equal to a running sum still belongs to that cell: 5 gives cell 0 and 5.5 gives cell 1.
// Between 90 and 90.1 the draw passes from cell 10 to cell 12, so cell 11 adds less than a tenth
// to the sum.
TEST(LuckyDrawOdds, ARollDrawsTheFirstCellWhoseRunningSumReachesIt) {
    const std::pair<float, int> cases[] = {{0, 0},  {5, 0},  {5.5f, 1}, {16, 2}, {30, 3},  {31, 4},     {41, 5},
                                           {55, 6}, {58, 7}, {68, 8},   {78, 9}, {90, 10}, {90.1f, 12}, {100, 12}};
    for (const auto& [roll, cell] : cases) EXPECT_EQ(LuckyDrawLayer::cellForRoll(roll), cell) << roll;
}

TEST_F(LuckyDrawTest, OneDrawADayIsFreeAndTheNextNeedsMoreThanAThousandGold) {
    EXPECT_TRUE(find("text_free"));
    expectSpinFor(0);
    EXPECT_TRUE(find("test_gold"));
    EXPECT_FALSE(find("text_free"));

    // The two sides of the limit: 1001 gold pays for a draw and leaves 1, while exactly 1000 opens
    // the gold pack and starts no spin.
    setGold(1001);
    expectSpinFor(1000);

    setGold(1000);
    tapAndSettle("btn_draw_one");
    EXPECT_EQ(store::balance(item::kSuperGoldPack), 1);
    EXPECT_FALSE(until("LuckyDrawPopLayer", 6));
}

TEST_F(LuckyDrawTest, LeavingDuringASpinKeepsThePrizeAndSpendsTheFreeDraw) {
    const Goods before = balances();
    tapAndSettle("btn_draw_one");
    tapAndSettle("btn_back");
    EXPECT_FALSE(until("LuckyDrawPopLayer", 6));

    comeBackAt("2027-03-01T10:05:00");
    // The prize is in the store although its result was never shown.
    EXPECT_NE(balances(), before);
    tapAndSettle("btn_luckydraw");
    EXPECT_FALSE(find("text_free"));
}

TEST_F(LuckyDrawTest, TenDrawsLeadWithTheNextPlaneAndEveryCellPaysWhatItSays) {
    std::set<std::string> seen;
    std::vector<std::string> leaders;
    // At least four rounds for the leaders checked below, then on until every text has turned up.
    // The cap of 100 ends the loop if one never does.
    for (int round = 0; round < 100 && (round < 4 || seen.size() < LuckyDrawLayer::kCellCount); ++round) {
        const Goods before = balances();
        tap("btn_draw_ten");
        ASSERT_TRUE(until("LuckyDrawPopLayer", 1));
        const auto prizes = prizesShown();
        ASSERT_EQ(prizes.size(), 10u);
        // No price is taken off, since ten draws cost no gold here.
        EXPECT_EQ(balances(), withPrizesShown(before));
        seen.insert(prizes.begin(), prizes.end());
        leaders.push_back(prizes.front());
        steps(2);
        tap({320, 100});
    }
    EXPECT_EQ(seen.size(), size_t{LuckyDrawLayer::kCellCount});
    // Later leaders vary with the rounds needed, so the first four are kept. Once all three planes
    // are owned, the last one goes on leading.
    leaders.resize(4);
    EXPECT_THAT(leaders, testing::ElementsAre("TEMPEST", "SOLARIS", "ECLIPSE", "ECLIPSE"));
    // Ten draws leave the free single draw untouched.
    EXPECT_TRUE(find("text_free"));
}

}  // namespace
