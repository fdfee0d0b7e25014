/*
 * Checks which planes the player owns, how strong they are and what the next upgrade costs, all
 * worked out from the item balances in the store. Each test changes balances or gold first and
 * then asks the plane manager.
 */
#include "data/PlaneManager.h"

#include <gmock/gmock.h>

#include "data/ItemIds.h"
#include "store/Store.h"
#include "support/SavedGameTest.h"

using testing::FieldsAre;

class PlaneManagerTest : public SavedGameTest {
protected:
    PlaneManager* planes = PlaneManager::getInstance();
};

TEST_F(PlaneManagerTest, OwnershipAndStatsFollowTheBalances) {
    store::give(item::kPlane3, 1);
    // Plane ids start at 0, so kPlane3 is id 2. Plane 0 is owned without buying, and ids outside 0
    // to 3 count as not owned.
    for (int id = -1; id <= 4; ++id) EXPECT_EQ(planes->checkHaveBuyPlane(id), id == 0 || id == 2) << id;

    store::give(item::kPlane3Level, 10);
    store::give(item::kWingPlaneLevel, 2);
    store::give(item::kAttackRangeLevel, 1);
    const _PlaneInfo info = planes->getPlaneInfoById(2);
    EXPECT_FLOAT_EQ(info.attack, 500);
    EXPECT_FLOAT_EQ(info.hp, 3000);
    EXPECT_FLOAT_EQ(info.goldBonus, 0.5f);
    EXPECT_EQ(info.skillLevels, (_PlaneSkillLv{0, 2, 0, 0, 0, 1}));
    // Ten plane levels at 600, three skill levels (2 + 1) at 700 and 15000 for the plane itself
    // make 23100.
    EXPECT_EQ(planes->getFight(2), 10 * 600 + 3 * 700 + 15000);
    EXPECT_FLOAT_EQ(planes->getMaxPlaneInfoById(2).attack, 750);
}

TEST_F(PlaneManagerTest, PricesRiseEveryFiveLevels) {
    // A level of -1 asks for the price of the plane itself; from 0 on it is the price of an
    // upgrade.
    EXPECT_THAT(planes->getPlaneCostInfo(1, -1), FieldsAre("itemid_good_plane_2", PayType::Gold, 20000));
    EXPECT_EQ(planes->getPlaneCostInfo(3, -1).payType, PayType::Pack);
    EXPECT_EQ(planes->getPlaneCostInfo(0, 4).price, 500);
    EXPECT_EQ(planes->getPlaneCostInfo(0, 5).price, 1000);
    EXPECT_THAT(planes->getPlaneCostInfo(3, 20), FieldsAre("itemid_good_plane_4_lv", PayType::Gold, 6000));
}

TEST_F(PlaneManagerTest, HintsCompareTheGoldWithTheCheapestUpgrade) {
    const auto hints = [this] { return std::array{planes->isCanBuySkillUpdata(), planes->isCanBuyPlaneUpdata()}; };
    // The cheapest upgrade costs 500, so one more coin turns both hints.
    user->addGoldCount(499);
    EXPECT_THAT(hints(), testing::Each(UpgradeHint::TooDear));
    user->addGoldCount(1);
    EXPECT_THAT(hints(), testing::Each(UpgradeHint::Affordable));

    // Levels beyond the top, which would index outside the price tables.
    for (const char* skill : item::kSkillLevels) store::give(skill, 7);
    store::give(item::kPlane1Level, 1000);
    EXPECT_THAT(hints(), testing::Each(UpgradeHint::Complete));
    // The surplus is ignored: the plane counts 19 levels and the six skills five each, which makes
    // 27600.
    EXPECT_EQ(planes->getFight(0), 19 * 400 + 30 * 500 + 5000);
}
