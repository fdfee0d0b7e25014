/*
 * Buys goods on the hub of a running game and checks what reaches the balances, the save file, the
 * host and the screen. A good is delivered some steps after it is asked for, so the tests step the
 * game before they look, or step in between to disturb the delivery. Gold is taken at the tap,
 * which is why refusal, interruption and a second finger have to be tried in that gap.
 */
#include "battle/GameLayer.h"
#include "battle/LoadingScene.h"
#include "scene/MainLayer.h"
#include "services/ResMgr.h"
#include "shop/PurchaseLayer.h"
#include "support/GameTest.h"

using namespace engine;
using namespace item;
using testing::ElementsAre;

namespace {

using Balances = std::map<std::string, int, std::less<>>;

class Purchase : public GameTest {
protected:
    void SetUp() override {
        beVeteran();
        launchToHub();
        // Drops what the launch sent, so that a test sees only its own calls.
        calls.clear();
    }

    // Obtains a good on the hub, and returns by how much each balance changed, its own apart.
    Balances obtain(const char* itemId) {
        const Balances before = saveFile().contents().balances;
        PurchaseLayer::open(MainLayer::running(), itemId);
        steps(2);
        Balances changes = saveFile().contents().balances;
        // Indexing creates a missing entry as 0, so a balance that vanished from the save shows up
        // as a negative change.
        for (const auto& [id, balance] : before) changes[id] -= balance;
        // Takes off the one unit of the good itself. If that unit was already used up, the result
        // is -1.
        --changes[itemId];
        // The subtraction leaves zeros behind, which would make the comparison with a pack's
        // listed contents fail.
        std::erase_if(changes, [](const auto& change) { return change.second == 0; });
        return changes;
    }
    static std::string text(const char* key) { return ResMgr::getInstance()->getString(key); }
};

TEST_F(Purchase, EveryPackGrantsItsContents) {
    const auto everything = [](int each, int gold) {
        return Balances{{kShieldCharge, each},     {kStrikeCharge, each}, {kFullFireBoost, each},
                        {kDoubleScoreBoost, each}, {kSprintBoost, each},  {kGold, gold}};
    };
    // Starts above the level that the pack gives, to show that a pack sets levels to 5 instead of
    // adding 5: from 7 the change is -2, from 0 it is 5.
    store::give(kBurstLevel, 7);
    // The packs are obtained in this order on one save, so an earlier one changes the balances
    // that a later one starts from.
    const std::pair<const char*, Balances> packs[] = {
        {kBulletTopLevel, {{kBulletLevel, 5}}},
        {kAllLevelsPack,
         {{kWingPlaneLevel, 5}, {kBurstLevel, -2}, {kProtectLevel, 5}, {kKillSkillLevel, 5}, {kAttackRangeLevel, 5}}},
        {kRevive, {{kReviveCount, 1}}},
        {kSuperRevive, {{kSuperReviveCount, 1}}},
        {kRevivePack, {{kReviveCount, 2}, {kSuperReviveCount, 1}}},
        {kUnlockPack, {{kGold, 8000}, {kExpeditionMode, 1}}},
        {kSupremePack, {{kShieldCharge, 10}, {kStrikeCharge, 10}}},
        {kTycoonPack, {{kFullFireBoost, 5}, {kDoubleScoreBoost, 5}, {kSprintBoost, 5}, {kGold, 5000}}},
        {kGiftPack1, everything(5, 20000)},
        {kGiftPack3, everything(10, 50000)},
        {kGiftPack2, {{kPlane3, 1}, {kPlane4, 1}, {kGold, 80000}}},
        {kAllPlanesPack, {{kPlane3, 1}, {kPlane4, 1}, {kGold, 2000}}},
        {kShieldPack, {{kShieldCharge, 3}}},
        {kStrikePack, {{kStrikeCharge, 3}}},
        {kAllStaminaPack, {{kUnlimitedStamina, 1}, {kGold, 6000}}},
        {kOpenAllPack, {{kOpenAll, 1}}},
        {kTenDrawPack, {}},
        {kSprintBoost, {{kSprintBoost, -1}}},  // a boost is used as soon as it is obtained
    };
    for (const auto& [pack, contents] : packs) EXPECT_EQ(obtain(pack), contents) << pack;
    EXPECT_TRUE(flag(saved::kSprint));
    EXPECT_EQ(find("PurchaseLayer"), nullptr);
}

TEST_F(Purchase, OnlyTheFirstGoodThatIsNotBoughtForGoldMakesAVip) {
    obtain(kPlane1Level);
    obtain(kBulletLevel);
    EXPECT_FALSE(flag(saved::kVip));
    obtain(kSuperGoldPack);
    EXPECT_TRUE(flag(saved::kVip));
    obtain(kStaminaRefill);
    // The two goods bought for gold show one message each, the super gold pack shows the VIP
    // message and its own, and the refill shows only its own, as the player is a VIP already.
    EXPECT_THAT(textsSentTo("showToast"), ElementsAre(text("lv_succeed"), text("skill_succeed"), text("pop_vip"),
                                                      text("toast_info"), text("toast_info")));
    EXPECT_THAT(textsSentTo("use"), ElementsAre("plane_1_lv", "bullet_lv"));
    EXPECT_THAT(textsSentTo("addCustomEvent"), ElementsAre("buy_good", "purchase_ok_by_gold", "buy_good",
                                                           "purchase_ok_by_gold", "buy_good", "buy_good"));
}

TEST_F(Purchase, ARefusedBuyGivesTheGoldBackAndFreesTheScreen) {
    store::give(kGold, 500);
    store::initialize("sixteen-letters!", {kGold, {{kGold}}});  // a catalogue without the plane's levels
    tap("btn_buy");
    // The price is gone at once, before the store has been asked for the level.
    EXPECT_EQ(gold(), 0);
    steps(2);
    // The store knows only gold here, so the buy fails and the 500 come back, without a message of
    // success.
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(store::balance(kPlane1Level), 0);
    EXPECT_THAT(textsSentTo("showToast"), testing::IsEmpty());
    // A screen still blocked by the failed purchase would swallow this tap.
    tap("btn_setting");
    EXPECT_NE(find("PlaneSettingLayer"), nullptr);
}

TEST_F(Purchase, GoldIsNeverSavedAsGoneWithoutItsGood) {
    store::give(kGold, 500);
    tap("btn_buy");
    ASSERT_EQ(gold(), 0);
    // Leaves and returns between payment and delivery, with no step in which the level could
    // arrive. The save must hold the state before the tap: 500 gold and no level.
    comeBackAt("2027-03-01T10:01:00");
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(store::balance(kPlane1Level), 0);
}

TEST_F(Purchase, ASecondFingerNeitherLosesGoldNorLeavesTheScreenBlocked) {
    // Both buttons are held down before either is released, so the second tap ends while the first
    // one's purchase is still under way. The wait then lets both play out.
    const auto pressTogether = [this](Vec2 first, Vec2 second) {
        down(first, 0);
        down(second, 1);
        director().input().touchUp(0, first);
        up(second, 1);
        wait(1);
    };
    store::give(kGold, 1000);
    // The buy is released first, and the stage map opens once its pictures are ready, after the level is bought.
    pressTogether(centreOf(*find("btn_buy")), centreOf(*find("btn_mode_2")));
    tap("btn_back");
    wait(1);
    // One level for 500 was paid and delivered although another screen opened meanwhile.
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(store::balance(kPlane1Level), 1);
    EXPECT_EQ(find("PurchaseLayer"), nullptr);

    // Now both taps obtain a good, and neither may displace the other: the plane reaches level 2
    // and the mode is unlocked.
    pressTogether(centreOf(*find("btn_buy")), centreOf(*find("btn_mode_1")));
    EXPECT_EQ(store::balance(kPlane1Level), 2);
    EXPECT_EQ(store::balance(kExpeditionMode), 1);
    EXPECT_EQ(find("PurchaseLayer"), nullptr);
}

TEST_F(Purchase, ADeclinedOfferLetsTheCountDownGoOn) {
    LoadingScene::pushBattle(GameType::Stage, 0, 0);
    ASSERT_TRUE(until("StartCountDownLayer", 5));
    // Lets the count down get under way, so that the offer interrupts it.
    wait(1.1);
    tap("btn_left");
    PurchaseLayer::getCurPurchaseLayer()->menuCancelCallback(nullptr);
    // The battle starts only if closing the offer sets the count down going again.
    EXPECT_TRUE(until([] { return GameLayer::getInstance()->getIsStart(); }, 10));
    EXPECT_FALSE(LoadingScene::m_isBuyBullerMax);
    EXPECT_EQ(store::balance(kTycoonPack), 0);
}

}  // namespace
