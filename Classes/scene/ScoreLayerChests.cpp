// The result screen's five chests: the player opens one, or all of them for twice as much.
#include <fmt/format.h>

#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/Popup.h"
#include "scene/ScoreLayer.h"
#include "services/ToolsUtil.h"
#include "shop/PurchaseLayer.h"
#include "store/Store.h"

using namespace engine;
using result::kChestCount;

namespace {

constexpr int kOpeningClip = 1;

// On the screen, whatever its height.
constexpr std::array<Rect, kChestCount> chestTouchRects{{
    {{90, 440}, {110, 110}},
    {{185, 590}, {110, 110}},
    {{270, 440}, {110, 110}},
    {{350, 590}, {110, 110}},
    {{450, 440}, {110, 110}},
}};

// Stamina is no store good: it is added to the user data and saved here, while everything else
// goes through store::give. The count is multiplied by `times`, so 5 stamina granted twice over
// adds 10.
void grant(const ChestReward& reward, int times) {
    if (reward.itemId != result::kStaminaPoints) return store::give(reward.itemId, reward.count * times);
    UserDataManager* user = UserDataManager::sharedUserDataManager();
    user->setPhysical(user->getPhysical() + reward.count * times);
    user->saveUserData();
}

Label* addCaption(Node& group, std::string_view text, float fontSize) {
    Label* label = group.addChild(Label::create(text, fontSize));
    label->setOutline(kBlack);
    label->setUse(Node::Use::Read);
    return label;
}

// It is hidden until its reveal shows it.
Node* addRewardGroup(Node& panel, const ChestReward& reward, bool doubled, Vec2 position) {
    Node* group = panel.addChild(Node::create());
    group->setName("reward");
    group->setPosition(position);
    // Lets the colour and opacity that revealOneChest sets on a missed group reach its caption and
    // icon.
    group->setCascading(true);
    group->setVisible(false);

    Label* count = addCaption(*group, fmt::format("X{}", reward.count), 24);
    count->setAnchorPoint({0, 0.5f});
    count->setPosition({40, 0});
    if (doubled) {
        // Above the count: beside it, it would run into the next chest's reward.
        Label* mark = addCaption(*group, "X2", 28);
        mark->setColor({255, 215, 0});
        mark->setAnchorPoint({0, 0.5f});
        mark->setPosition({40, 26});
    }
    Sprite* icon = group->addChild(Sprite::create(reward.icon));
    // The coin picture is used at its own size and place; the other icons are scaled down and
    // shifted to sit beside the count.
    if (reward.icon != result::kCoinIcon) {
        icon->setScale(0.55f);
        icon->setPosition({-10, 20});
    }
    return group;
}

// The move is relative, so whatever runs it ends 40 above the position it was given.
Action rise() {
    return backOut(moveBy(1, {0, 40}));
}

}  // namespace

void ScoreLayer::initChests() {
    // The store's balance tells whether the pack was had before: at 0 the prompt is text_1, from 1
    // on it is text_2.
    s_buyAllTimes = store::balance(item::kOpenAll);
    chestPanel->child("text_1")->setVisible(s_buyAllTimes < 1);
    chestPanel->child("text_2")->setVisible(s_buyAllTimes >= 1);
    chestPanel->child<ImageView>("item_bg")->enableNineSlice();
    openAllButton = popup::bind(chestPanel, "btn_buy", this, &ScoreLayer::touchOpenAllButton);

    skeletons().addFile("animations/tuhaojinlibao.xml");
    for (int i = 0; i < kChestCount; ++i) {
        Skeleton* chest = chestPanel->addChild(Skeleton::create("tuhaojinlibao"));
        chest->setName("chest");
        chest->play("chaozhi-close");
        chest->setSpeedScale(0.5f);
        chest->setUse(Use::Read);
        chest->setAnchorPoint({0.5f, 0.5f});
        // The chests stand in a zigzag: x runs 140, 230, 320, 410, 500, with the even ones at
        // height 465 and the odd ones at 625. chestTouchRects is a separate table, so moving a
        // chest means changing both.
        ToolsUtil::setAniPosByAp(chest, {140 + 90 * i, i % 2 == 0 ? 465 : 625}, {0.5f, 0.5f});
        chest->setScale(0);
        chest->run(backOut(scaleTo(0.6f, 1)));
        chestAnimations.emplace_back(chest);
    }
}

// showReward clears canOpenChest, which the loop tests on each turn, so one touch opens one chest
// at most and later touches open none. Until chestTouchAllowed is set, the loop doesn't run at
// all.
bool ScoreLayer::onTouchBegan(const Touch& touch) {
    for (int i = 0; i < kChestCount && canOpenChest && chestTouchAllowed; ++i) {
        if (!chestTouchRects[i].contains(touch.location)) continue;
        chestAnimations[i]->play(kOpeningClip);
        showReward(false, i);
    }
    return true;
}

void ScoreLayer::touchOpenAllButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended || !canOpenChest || !chestTouchAllowed) return;
    showBaoxiang();
    // No single chest is meant, and the open-all branch doesn't read the index.
    showReward(true, -1);
}

void ScoreLayer::showBaoxiang() {
    for (Skeleton* chest : chestAnimations) {
        if (chest->getProgress() != 1) chest->play(kOpeningClip);
    }
}

// Both ways of opening meet here. Each reveal fills chestSlots, shows the rewards on timers and
// ends in popBuyLayer, which uses isOpenAllReveal to tell which way was taken.
void ScoreLayer::showReward(bool openAll, int chest) {
    canOpenChest = false;
    isOpenAllReveal = openAll;
    // Nothing more can be picked or bought here, so nothing asks for it.
    openAllButton->setEnabled(false);
    // The button is disabled first because it stays visible for the 0.2 s of the fade.
    openAllButton->run(sequence(fadeOut(0.2f), hide()));
    for (const char* prompt : {"text_1", "text_2"}) chestPanel->child(prompt)->setVisible(false);
    if (openAll) {
        revealAllChests();
    } else {
        revealOneChest(chest);
    }
}

// The draw is kept in chestSlots because getRewards later pays these very slots; nothing is
// granted at this point.
void ScoreLayer::initRandomReward() {
    chestSlots = result::drawForOpenAll(ToolsUtil::getRandomInt);
}

// The pack counts itself before it pays, so even a player's first is doubled, and every reward is marked so.
void ScoreLayer::revealAllChests() {
    initRandomReward();
    for (int i = 0; i < kChestCount; ++i) {
        const Vec2 offset{i == kChestCount - 1 ? 35 : 15, 25};
        addRewardGroup(*chestPanel, chestSlots[i], true, chestTouchRects[i].origin + offset)
            ->run(sequence(delay(0.5f), show(), rise()));
    }
    chestPanel->child("text_all")->run(sequence(delay(0.5f), show()));
    // The rewards appear after 0.5 s and rise for 1 s, which leaves 1 s to look at them before the
    // purchase opens.
    run(sequence(delay(2.5f), call([this] { popBuyLayer(); })));
}

void ScoreLayer::revealOneChest(int opened) {
    constexpr float kPickedDelay = 0.5f, kOthersDelay = 1.8f;
    chestSlots = result::drawForOneChest(opened, ToolsUtil::getRandomInt);
    // Paid before any of the animation starts, so the prize doesn't depend on the reveal running
    // to its end. The open-all way differs: it pays in getRewards.
    grant(chestSlots[opened], 1);

    // Over the chests and their rewards, which a row above would otherwise draw across it.
    Label* won = addCaption(*chestPanel, "YOURS", 30);
    won->setZOrder(10);
    won->setName("won");
    won->setColor({255, 215, 0});
    won->setPosition(chestTouchRects[opened].origin + Vec2(55, 104));
    won->setVisible(false);
    won->run(sequence(delay(kPickedDelay), show(), rise()));

    for (int i = 0; i < kChestCount; ++i) {
        const bool missed = i != opened;
        // The opened chest is never marked as doubled, since it was granted once; only the missed
        // ones can carry the mark.
        Node* group = addRewardGroup(*chestPanel, chestSlots[i], missed && s_buyAllTimes > 0,
                                     chestTouchRects[i].origin + Vec2(15, 30));
        group->run(sequence(delay(missed ? kOthersDelay : kPickedDelay), show(), rise()));
        if (!missed) continue;
        // What was passed over is what might have been: faint, so that it is not taken for a prize.
        constexpr Color kShade{95, 100, 130};
        constexpr std::uint8_t kFaint = 120;
        group->setColor({165, 170, 190});
        group->setOpacity(170);
        chestAnimations[i]->run(together(tintTo(0.4f, kShade), fadeTo(0.4f, kFaint)));
    }
    Node* others = chestPanel->child("text_others");
    others->run(sequence(delay(kOthersDelay), show()));
    // The remaining chests start to open at 1.8 s, in time with their rewards, and the summary
    // follows 2.5 s later, at 4.3 s.
    run(sequence(delay(kOthersDelay), call([this] { showBaoxiang(); }), delay(2.5f), call([this] { popBuyLayer(); })));
}

void ScoreLayer::popBuyLayer() {
    if (isOpenAllReveal) {
        // The player has seen the contents by now but owns none of them until the pack is obtained
        // and getRewards runs.
        PurchaseLayer::open(this, item::kOpenAllPack);
    } else {
        showScoreLayer();
    }
}

// Needs the slots drawn by revealAllChests, and should run once for each draw, because chestSlots
// keeps its contents afterwards.
void ScoreLayer::getRewards() {
    // Read again, as the balance may have grown since initChests. From 1 on, every slot pays
    // twice: a chest of 5000 gold gives 10000.
    s_buyAllTimes = store::balance(item::kOpenAll);
    for (const ChestReward& reward : chestSlots) grant(reward, s_buyAllTimes >= 1 ? 2 : 1);
    ++s_buyAllTimes;
}
