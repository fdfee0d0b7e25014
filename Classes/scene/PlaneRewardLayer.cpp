/*
 * Pays the reward of one login day from a table. init() marks the days on the layout,
 * touchGetButton() records the day, gives the goods and opens the reward panel, and
 * touchOKButton() decides what the hub shows next before the popup goes. shownDay links these
 * steps, and the panel being open is what tells a paid day from an unpaid one.
 */
#include "scene/PlaneRewardLayer.h"

#include <fmt/format.h>

#include "data/Codes.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/ui/ImageView.h"
#include "scene/MainLayer.h"
#include "scene/Popup.h"
#include "services/GameGUIReader.h"
#include "services/ResMgr.h"
#include "store/Store.h"

using namespace engine;

namespace {

struct RewardEntry {
    std::string_view icon;
    std::string_view itemId;
    int count;

    RewardPanel::Good shown() const { return {icon, count}; }
};

// `kinds` says how many of the two entries count; on a day with one kind the second is left empty
// and must not be given or shown.
struct RewardItem_T {
    int day;
    int kinds;
    std::array<RewardEntry, 2> entries;
};

// This day pays a plane, so it has no icon in the table and is shown by a text of its own.
constexpr int kPlaneDay = 4;

// clang-format off
constexpr std::array<RewardItem_T, UserDataManager::kRewardDays> dayRewardInfo{{
    // day kinds  icon                      item                     count
    {1, 1, {{{RewardPanel::kGoldIcon,   item::kGold,              500}}}},
    {2, 2, {{{RewardPanel::kStrikeIcon, item::kStrikeCharge,        2},
             {RewardPanel::kShieldIcon, item::kShieldCharge,        2}}}},
    {3, 1, {{{RewardPanel::kGoldIcon,   item::kGold,             3000}}}},
    {4, 1, {{{"",                       item::kPlane2,              1}}}},
    {5, 1, {{{"game_start_hlqk.png",    item::kFullFireBoost,       2}}}},
    {6, 1, {{{"reborn_fh.png",          item::kReviveCount,         3}}}},
    {7, 1, {{{"reborn_cjfh.png",        item::kSuperReviveCount,    2}}}},
}};
// clang-format on

}  // namespace

bool PlaneRewardLayer::init(MainLayer* hub, int day) {
    // Without its layout the popup would take every touch and offer no way out, so it does not open, and the day's
    // reward waits, unclaimed, as one that was left.
    Widget* root = addChild(GameGUIReader::tryLoad("PopUI_Reward.ExportJson"));
    if (!root) return false;
    mainLayer = hub;
    shownDay = day;
    swallowTouches();
    root->child<ImageView>("reward_bg")->enableNineSlice();
    popup::bind(root, "btn_get", this, &PlaneRewardLayer::touchGetButton);
    rewardPanel.attach(root, std::bind_front(&PlaneRewardLayer::touchOKButton, this));

    const auto cellOf = [root](int number) { return root->child(fmt::format("item_{}", number)); };
    if (day != kPlaneDay) cellOf(day)->child<ImageView>("day_bg")->setPicture("reward_itembg_on.png");
    // The days before this one are marked as received: on day 3 these are cells 1 and 2.
    for (int earlier = 1; earlier < day; ++earlier) cellOf(earlier)->child("image_get")->setVisible(true);
    popup::snapOpen(this);
    return true;
}

void PlaneRewardLayer::touchGetButton(Ref*, TouchEventType type) {
    // While the panel is open a further tap does nothing; otherwise the day would be paid twice.
    if (type != TouchEventType::Ended || rewardPanel.isShown()) return;
    // Found by place and not by the `day` field, so the rows must stay in order: day 3 reads row
    // 2, 3000 gold.
    const RewardItem_T& reward = dayRewardInfo[shownDay - 1];
    auto* record = UserDataManager::sharedUserDataManager();
    record->setRewardDay(shownDay);
    for (int kind = 0; kind < reward.kinds; ++kind)
        store::give(reward.entries[kind].itemId, reward.entries[kind].count);
    // Saved once, after the day is recorded and the goods are given.
    record->saveUserData();

    const auto& [first, second] = reward.entries;
    if (reward.kinds == 2) return rewardPanel.showGoods(second.shown(), first.shown());
    if (shownDay == kPlaneDay) return rewardPanel.showPlane(ResMgr::getInstance()->getString("day_reward_7"));
    if (first.itemId == item::kGold) {
        rewardPanel.showGold(first.count);
    } else {
        rewardPanel.showGood(first.shown());
    }
    mainLayer->updataInfo();
}

void PlaneRewardLayer::touchOKButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // The guide goes first: as long as it is not done, the reward for the hours away is not
    // offered from here. The tag check keeps a second tutorial from being laid over one already on
    // the hub.
    if (!UserDataManager::sharedUserDataManager()->isStartGuideDone()) {
        if (!mainLayer->getChildByTag(NodeTag::Tutorial)) mainLayer->startGuide();
    } else if (mainLayer->getBackHours() > 0) {
        mainLayer->initBackReward();
    }
    // Last, since the popup may be gone once it has left its parent.
    removeSelf();
}
