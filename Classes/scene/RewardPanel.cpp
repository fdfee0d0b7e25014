/*
 * Fills and shows a reward panel that is already part of a layout. attach has to come first, as it
 * finds the panel and the cells that the other methods use. Each show method goes through open,
 * which makes the panel visible and chooses between the single cell and the pair, and then writes
 * into the cells on view. The OK button only runs the callback given to attach; nothing here hides
 * the panel in answer to it.
 */
#include "scene/RewardPanel.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/Popup.h"

using namespace engine;

namespace {

constexpr float kGoodIconScale = 0.3f;

void fillCell(const Node* cell, RewardPanel::Good good, float iconScale) {
    auto* icon = cell->child<ImageView>("reward_icon_day");
    icon->setPicture(good.icon);
    icon->setScale(iconScale);
    cell->child<Text>("label_reward_count")->setText(fmt::format("+{}", good.count));
}

}  // namespace

void RewardPanel::attach(Widget* layoutRoot, Widget::TouchCallback onOk) {
    panel = layoutRoot->child<Widget>("pop_info_root");
    // The layout counts its cells from 1, so item_1 becomes rewardItems[0].
    for (size_t i = 0; i < rewardItems.size(); ++i)
        rewardItems[i] = panel->child<Widget>(fmt::format("item_{}", i + 1));
    panel->child<ImageView>("pop_bg")->enableNineSlice();
    panel->child<Widget>("pop_btn_ok")->onTouch(std::move(onOk));
    // Not popup::addDim, which would take touches while the panel is hidden.
    panel->addChild(ColorLayer::create(kBlack, popup::kDimOpacity), -1)->setUse(Node::Use::HidesBeneath);
}

void RewardPanel::open(bool pair) {
    panel->setVisible(true);
    rewardItems[0]->setVisible(!pair);
    rewardItems[1]->setVisible(pair);
    rewardItems[2]->setVisible(pair);
}

void RewardPanel::showGold(int amount) {
    open(false);
    // Gold's icon keeps its full size, while the other goods' icons are shrunk to 0.3.
    fillCell(rewardItems[0], {kGoldIcon, amount}, 1);
}

void RewardPanel::showGood(Good good) {
    open(false);
    fillCell(rewardItems[0], good, kGoodIconScale);
}

void RewardPanel::showGoods(Good left, Good right) {
    open(true);
    fillCell(rewardItems[1], left, kGoodIconScale);
    fillCell(rewardItems[2], right, kGoodIconScale);
}

void RewardPanel::showPlane(std::string_view name) {
    open(false);
    rewardItems[0]->child("reward_icon_day")->setVisible(false);
    rewardItems[0]->child<Text>("label_reward_count")->setText(name);
    panel->child("reward_plane")->setVisible(true);
}
