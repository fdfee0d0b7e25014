/*
 * Shows each mission as open, claimable or paid, and pays a claim. A button leads to claim(),
 * which marks the saved record, pays, saves and opens the reward panel; the OK button there closes
 * it, repaints the popup and tells the hub. missionInfo, the popup's own copy of the missions,
 * carries the state between these steps.
 */
#include "scene/PlaneMissionLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Codes.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"
#include "scene/MainLayer.h"
#include "scene/Popup.h"
#include "services/GameGUIReader.h"
#include "store/Store.h"

using namespace engine;

namespace {

// The last mission pays a shield and a strike instead.
constexpr std::array<int, PlaneMissionLayer::kCount> kMissionGold{200, 500, 0};

}  // namespace

bool PlaneMissionLayer::init(MainLayer* hub, Missions missions) {
    // Without its layout the popup would be a dim with no way out, so it does not open.
    Widget* root = GameGUIReader::tryLoad("PopUI_Mission.ExportJson");
    if (!root) return false;
    mainLayer = hub;
    setTag(NodeTag::Missions);
    popup::addDim(this);
    popup::addCentredLayout(this, root);
    root->child<ImageView>("mission_bg")->enableNineSlice();
    rewardPanel.attach(root, std::bind_front(&PlaneMissionLayer::touchOKButton, this));
    // The order matters: a button's place here is the index of its mission in missionInfo and
    // kMissionGold.
    missionButtons = {popup::bind(root, "btn_mission_1", this, &PlaneMissionLayer::touchMissionOneButton),
                      popup::bind(root, "btn_mission_2", this, &PlaneMissionLayer::touchMissionTwoButton),
                      popup::bind(root, "btn_mission_3", this, &PlaneMissionLayer::touchMissionThreeButton)};
    popup::bind(root, "btn_close", this, &PlaneMissionLayer::touchCloseButton);
    for (int i = 0; i < kCount; ++i) doneMarks[i] = root->child<Widget>(fmt::format("mission_over_{}", i + 1));

    // The span has a fixed length of kCount, so the copy always fits.
    std::ranges::copy(missions, missionInfo.begin());
    updateInfo();
    popup::unfold(root);
    return true;
}

void PlaneMissionLayer::updateInfo() {
    // A mission not yet done shows a tinted, disabled button; one done but unpaid a white, enabled
    // one; one done and paid shows its mark in place of the button.
    for (int i = 0; i < kCount; ++i) {
        const auto [done, rewardTaken] = missionInfo[i];
        missionButtons[i]->setEnabled(done);
        missionButtons[i]->setColor(done ? kWhite : popup::kUnavailableTint);
        missionButtons[i]->setVisible(!(done && rewardTaken));
        doneMarks[i]->setVisible(done && rewardTaken);
    }
}

void PlaneMissionLayer::claim(int mission) {
    // The button stays enabled until OK repaints the popup, so rewardTaken is what stops a second
    // tap from paying again.
    if (!missionInfo[mission].done || missionInfo[mission].rewardTaken) return;
    auto* record = UserDataManager::sharedUserDataManager();
    record->setMissionRewardGet(mission);
    // Zero gold selects the goods: claim(2) finds 0 and gives one shield and one strike, while
    // claim(0) adds 200 gold.
    if (const int gold = kMissionGold[mission]) {
        record->addGoldCount(gold);
    } else {
        store::give(item::kShieldCharge, 1);
        store::give(item::kStrikeCharge, 1);
    }
    // One save, after both the mark and the payment, covers the two together.
    record->saveUserData();
    showMissionReward(mission + 1);
}

void PlaneMissionLayer::showMissionReward(int number) {
    // Back to an index from 0: claim(2) passes 3, which marks entry 2.
    missionInfo[number - 1].rewardTaken = true;
    if (const int gold = kMissionGold[number - 1]) {
        rewardPanel.showGold(gold);
    } else {
        rewardPanel.showGoods({RewardPanel::kStrikeIcon, 1}, {RewardPanel::kShieldIcon, 1});
    }
}

void PlaneMissionLayer::touchMissionOneButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) claim(0);
}

void PlaneMissionLayer::touchMissionTwoButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) claim(1);
}

void PlaneMissionLayer::touchMissionThreeButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) claim(2);
}

void PlaneMissionLayer::touchOKButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    rewardPanel.hide();
    updateInfo();
    // The hub hears of the claim only here, when the player closes the panel.
    mainLayer->updataMissionInfo();
}

void PlaneMissionLayer::touchCloseButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) removeSelf();
}
