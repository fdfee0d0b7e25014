/*
 * Checks the store's balances, purchases and events against a real save file in a scratch folder.
 * The fixture is itself the event handler: it turns each purchase event into a line with the
 * item's balance and the gold at that moment, so heard shows both the order of events and the
 * state they saw.
 */
#include "store/Store.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/save/SaveFile.h"
#include "support/ScratchFolder.h"

namespace {

class StoreTest : public testing::Test, store::EventHandler {
protected:
    void SetUp() override { openStore(); }
    void TearDown() override { closeStore(); }

    // As the game opens its save file and hands the store its catalogue when it starts, and closes the file at its end.
    void openStore() {
        ASSERT_TRUE(engine::saveFile().open(folder.path()));
        store::initialize(
            "0123456789abcdef",
            {"gold", {{"gold"}, {"level", store::Sale::ForCurrency, 30}, {.id = "purse", .currencyCredit = 500}}});
        store::addEventHandler(this);
    }
    void closeStore() {
        store::removeEventHandler(this);
        engine::saveFile().close();
    }

    void itemPurchased(const std::string& itemId) override { note("item", itemId); }
    void marketPurchase(std::string itemId) override { note("market", itemId); }

    void note(const std::string& kind, const std::string& itemId) {
        heard.push_back(kind + " " + itemId + " " + std::to_string(store::balance(itemId)) + ", gold " +
                        std::to_string(store::balance("gold")));
    }

    ScratchFolder folder;
    std::vector<std::string> heard;
};

TEST_F(StoreTest, ABalanceStaysInRange) {
    constexpr int kMost = std::numeric_limits<int>::max();
    store::give("gold", 10);
    store::take("gold", 3);
    // A negative amount changes nothing either way, so 10 - 3 = 7 stands. Negating the lowest int
    // would overflow.
    store::give("gold", -5);
    store::take("gold", std::numeric_limits<int>::min());
    EXPECT_EQ(store::balance("gold"), 7);
    // 7 more than the highest int is capped there, and the purse's 500 adds nothing to it. Taking
    // all but 1 and then 2 stops at 0.
    store::give("gold", kMost);
    store::buy("purse");
    EXPECT_EQ(store::balance("gold"), kMost);
    store::take("gold", kMost - 1);
    store::take("gold", 2);
    EXPECT_EQ(store::balance("gold"), 0);
}

TEST_F(StoreTest, ABalanceBelowZeroInAFileWhoseChecksumHoldsCountsAsZero) {
    engine::saveFile().setBalance("gold", -50);
    closeStore();
    // An ASSERT inside openStore returns from openStore alone, so this stops the test too.
    ASSERT_NO_FATAL_FAILURE(openStore());
    EXPECT_EQ(store::balance("gold"), 0);
    store::give("gold", 10);
    EXPECT_EQ(store::balance("gold"), 10);
}

TEST_F(StoreTest, APurchaseChargesNothingAndIsReportedOnceAfterTheChange) {
    store::buy("purse");
    store::buy("level");
    store::buy("level");
    EXPECT_THAT(heard,
                testing::ElementsAre("market purse 1, gold 500", "item level 1, gold 500", "item level 2, gold 500"));
}

TEST_F(StoreTest, AnUnknownItemIsRefused) {
    EXPECT_THROW(store::buy("moon"), store::UnknownItem);
    EXPECT_THROW(store::give("moon", 1), store::UnknownItem);
    // A refusal comes before any change: not even a zero balance is entered for the item.
    EXPECT_THAT(engine::saveFile().contents().balances, testing::IsEmpty());
    EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
