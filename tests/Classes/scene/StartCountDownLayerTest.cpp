/*
 * Checks the countdown that opens a battle: its timing, the two boost buttons that can be used
 * during it, and the gifts that some stages offer. Tests stock the store, enter a battle, act
 * while the countdown layer exists, then read balances and the state of the field or plane.
 * Balances and claimed gifts carry over from one battle to the next within a test, and several
 * checks depend on that.
 */
#include "OverlayTest.h"
#include "data/UserDataManager.h"

namespace {

class StartCountDown : public OverlayTest {
protected:
    static bool counting() { return find("StartCountDownLayer") != nullptr; }
    static bool started() { return field().getIsStart(); }

    void leaveBattle() {
        engine::director().popScene();
        wait(1);
    }
};

TEST_F(StartCountDown, EndsAtFourSecondsAndThePlaneFiresAtSeven) {
    enterBattle();
    takeSounds();
    // Neither tap may open its popup while the count runs.
    tap("vip_btn");
    tap({600, 920});
    EXPECT_FALSE(find("VipPopup") || find("PauseLayer"));

    // Times add up from here: the count is there at 2.8 seconds and gone by 3.1, and the field
    // starts between 5.8 and 6.1.
    wait(2.8);
    EXPECT_TRUE(counting());
    wait(0.3);
    EXPECT_FALSE(counting());
    EXPECT_EQ(timesPlayed("count_down.ogg"), 3);
    wait(2.7);
    EXPECT_FALSE(started());
    wait(0.3);
    EXPECT_TRUE(started());
    EXPECT_EQ(field().getScale(), 1);
}

TEST_F(StartCountDown, AHeldBoostStopsTheCountAndDraggingOffSpendsNothing) {
    give(item::kFullFireBoost, 1);
    enterBattle();
    down(centreOf(*find("btn_left")));
    // Held for longer than a whole count takes, so the layer would be gone if the finger did not
    // stop it. Released away from the button, the count goes on and ends within 3.5 seconds.
    wait(6);
    move({320, 100});
    up({320, 100});
    wait(1.5);
    EXPECT_TRUE(counting());
    wait(2);
    EXPECT_FALSE(counting());
    EXPECT_EQ(store::balance(item::kFullFireBoost), 1);
    EXPECT_FALSE(LoadingScene::m_isBuyBullerMax);
}

TEST_F(StartCountDown, TwoFingersSpendOneBoostWhichServesOneBattle) {
    give(item::kFullFireBoost, 2);
    give(item::kDoubleScoreBoost, 3);
    enterBattle();
    // Two on the left and three on the right, read as one string.
    EXPECT_EQ(textOf("left_num") + textOf("right_num"), "23");
    tapTogether("btn_left", "btn_right");
    // Two steps are far less than the count needs, so its end here comes from the boost.
    steps(2);

    EXPECT_FALSE(counting());
    EXPECT_EQ(store::balance(item::kFullFireBoost), 1);
    EXPECT_EQ(store::balance(item::kDoubleScoreBoost), 3);
    EXPECT_FALSE(LoadingScene::m_isBuyScoreAdd);
    EXPECT_TRUE(find("Wingman"));
    EXPECT_FALSE(flag(saved::kBulletMaxLv));
    awaitPlay();
    EXPECT_EQ(plane().getCurFireLv(), 5);
}

TEST_F(StartCountDown, AMissingBoostComesWithOneTycoonPack) {
    enterExpedition();
    // Both buttons are pressed with neither boost in stock. One pack adds 5000 gold, two would add
    // 10000; the left boost is then spent, leaving 4 beside 5 of the other.
    const int goldBefore = gold();
    tapTogether("btn_left", "btn_right");
    wait(0.2);

    EXPECT_FALSE(counting());
    EXPECT_EQ(gold(), goldBefore + 5000);
    EXPECT_EQ(store::balance(item::kSprintBoost), 4);
    EXPECT_EQ(store::balance(item::kDoubleScoreBoost), 5);
    awaitPlay();
    EXPECT_GT(field().getSprintDur(), 5);
}

TEST_F(StartCountDown, EachGiftPaysWhatItShowsOnce) {
    const struct {
        int stage;
        const char* itemId;
        int count;
    } gifts[] = {{2, item::kDoubleScoreBoost, 1}, {4, item::kShieldCharge, 1},   {5, item::kStrikeCharge, 1},
                 {8, item::kStrikeCharge, 1},     {10, item::kFullFireBoost, 1}, {12, item::kGold, 500}};
    for (const auto& [stage, itemId, count] : gifts) {
        SCOPED_TRACE(stage);
        enterBattle(stage - 1);
        // Read anew for each gift, as strike charges come twice, at stages 5 and 8.
        const int before = store::balance(itemId);
        wait(0.5);
        tap("offer_claim");
        EXPECT_EQ(store::balance(itemId), before + count);
        // The double score boost from stage 2 stays in stock, so the button shows 1 in the later
        // battles too.
        EXPECT_EQ(textOf("right_num"), "1");
        leaveBattle();
    }
    // Stage 2 has been claimed already and 6 and 7 have no gift, so nothing holds the count and it
    // ends in time.
    for (int stage : {2, 6, 7}) {
        enterBattle(stage - 1);
        wait(3.2);
        EXPECT_FALSE(counting()) << stage;
        leaveBattle();
    }
}

TEST_F(StartCountDown, AGiftHoldsTheCountAndComesBackUntilItIsClaimed) {
    give(item::kFullFireBoost, 1);
    enterBattle(2);
    UserDataManager::sharedUserDataManager()->setPhysical(3);
    wait(6);
    tap("btn_left");
    EXPECT_EQ(store::balance(item::kFullFireBoost), 1);
    // When both buttons are pressed at once, closing wins: the stamina stays at 3 and the gift
    // remains to be claimed.
    tapTogether("offer_close", "offer_claim");
    EXPECT_EQ(UserDataManager::sharedUserDataManager()->getPhysical(), 3);
    awaitPlay();
    leaveBattle();

    enterBattle(2);
    UserDataManager::sharedUserDataManager()->setPhysical(3);
    // Saves the 3 points first, so that the 10 read from the save afterwards must come from the
    // claim.
    UserDataManager::sharedUserDataManager()->saveUserData();
    wait(0.5);
    tap("offer_claim");
    EXPECT_EQ(setting(saved::kPhysical), 10);
    awaitPlay();
}

}  // namespace
