/*
 * Checks what buying an item does to the gold and which goods are paid for in gold, using the
 * store and the test's saved game.
 */
#include "data/Catalogue.h"

#include "data/ItemIds.h"
#include "store/Store.h"
#include "support/SavedGameTest.h"

using CatalogueTest = SavedGameTest;

TEST_F(CatalogueTest, OnlyTheGoldPacksCreditGold) {
    for (const char* itemId : {item::kPlane2, item::kBulletLevel, item::kTycoonPack}) store::buy(itemId);
    EXPECT_EQ(user->getGoldCount(), 0);
    for (const char* itemId : {item::kSmallGoldPack, item::kBigGoldPack, item::kSuperGoldPack}) {
        const int before = user->getGoldCount();
        store::buy(itemId);
        // Each pack must bring more than all the gold held before it, which works only if the
        // packs are bought from small to super.
        EXPECT_GT(user->getGoldCount(), 2 * before) << itemId;
    }
    EXPECT_THROW(store::buy(item::kTycoonPackInBattle), store::UnknownItem);
}

TEST_F(CatalogueTest, GoldBuysLevelsAndTheSecondPlane) {
    for (const char* itemId : {item::kAttackRangeLevel, item::kPlane4Level, item::kPlane2}) {
        EXPECT_TRUE(isGoldBoughtGood(itemId)) << itemId;
        EXPECT_GT(store::price(itemId), 0) << itemId;
    }
    for (const char* itemId : {item::kBulletTopLevel, item::kPlane3, item::kSuperGoldPack}) {
        EXPECT_FALSE(isGoldBoughtGood(itemId)) << itemId;
    }
}
