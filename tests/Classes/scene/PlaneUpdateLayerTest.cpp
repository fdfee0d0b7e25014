/*
 * Opens the skills popup from the hub with a known balance, presses its buttons as a player would,
 * and compares what the popup shows with what the store and PlaneManager then hold. Skills count
 * from 0 here, while the popup's rows count from 1.
 */
#include "scene/PlaneUpdateLayer.h"

#include "services/ResMgr.h"
#include "support/FromHubTest.h"

using namespace engine;

namespace {

class SkillPopupTest : public FromHubTest {
protected:
    using FromHubTest::FromHubTest;

    // Takes away all gold before giving the amount, so the balance is exact, and does so before
    // the popup opens.
    void openWithGold(int amount) {
        launchToHub();
        store::take(item::kGold, gold());
        store::give(item::kGold, amount);
        tapAndSettle("btn_skill");
    }

    static Node* row(int skill) { return find("scroll_view")->child("item_" + std::to_string(skill + 1)); }
    static Node* priceButton(int skill) { return row(skill)->child("btn_buy_gold"); }
    static _PlaneSkillLv levels() { return PlaneManager::getInstance()->getPlaneSkillLVById(); }
};

TEST_F(SkillPopupTest, EachButtonBuysItsOwnSkillAtThePriceShown) {
    const _PlaneSkillLv prices{1200, 1500, 800, 600, 500, 1000};
    // The sum of the six prices, so each skill is affordable in its turn and the last purchase
    // leaves exactly 0.
    openWithGold(5600);
    _PlaneSkillLv expected{};
    for (int skill = 0; skill < kSkillCount; ++skill) {
        SCOPED_TRACE(skill);
        const int before = gold();
        EXPECT_EQ(shown(priceButton(skill)->child("lable_gold_count")), std::to_string(prices[skill]));
        EXPECT_EQ(priceButton(skill)->getColor(), kWhite);
        tapAndSettle(priceButton(skill));
        expected[skill] = 1;
        EXPECT_EQ(levels(), expected);
        EXPECT_EQ(gold(), before - prices[skill]);
        EXPECT_TRUE(row(skill)->child("item_baricon_1")->isVisible());
        EXPECT_FALSE(row(skill)->child("item_baricon_2")->isVisible());
    }
    EXPECT_EQ(shown("label_gold"), "0");
    EXPECT_THAT(priceButton(kSkillBullet)->getColor(), IsRgb(125, 125, 125));
    EXPECT_EQ(shown(row(kSkillWingPlane)->child("update_text_item")),
              ResMgr::getInstance()->getString("skill_wing_des_2"));
}

TEST_F(SkillPopupTest, TooLittleGoldBringsTheGoldPackAndNoLevel) {
    // One short of the first skill's price of 1200.
    openWithGold(1199);
    tapAndSettle(priceButton(kSkillBullet));
    EXPECT_EQ(levels(), _PlaneSkillLv{});
    EXPECT_EQ(store::balance(item::kSuperGoldPack), 1);
    EXPECT_EQ(shown("label_gold"), std::to_string(gold()));
    EXPECT_EQ(priceButton(kSkillBullet)->getColor(), kWhite);
}

TEST_F(SkillPopupTest, ThePackTopsEverySkillAndNothingMoreIsSold) {
    openWithGold(50000);
    tapAndSettle(row(kSkillBurst)->child("btn_buy_rmb"));
    // Read after the pack is bought, so that only the presses in the loop can change it; the
    // balance of one pack at the end shows that none of them bought another.
    const int before = gold();
    for (int skill = 0; skill < kSkillCount; ++skill) {
        EXPECT_TRUE(priceButton(skill)->child("text_maxlv")->isVisible());
        tapAndSettle(priceButton(skill));
        tapAndSettle(row(skill)->child("btn_buy_rmb"));
    }
    EXPECT_THAT(levels(), testing::Each(5));
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(store::balance(item::kAllLevelsPack), 1);
}

class TallSkillPopupTest : public SkillPopupTest {
protected:
    TallSkillPopupTest() : SkillPopupTest(1386) {}
};

TEST_F(TallSkillPopupTest, KeepsItsButtonsWhereTheTutorialPoints) {
    openWithGold(0);
    // Fixed points, not positions read from elsewhere: a layout change that moves either button
    // fails here and has to be matched in the tutorial.
    EXPECT_THAT(centreOf(*priceButton(kSkillKill)), IsAt(460, 300));
    EXPECT_THAT(centreOf(*find("pop_update_btn_back")), IsAt(65, 70));
}

}  // namespace
