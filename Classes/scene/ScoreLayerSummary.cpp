// The result screen's summary: the score, the gold that it pays, two pieces of advice and the ways out.
#include <fmt/format.h>

#include <algorithm>

#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/GuideLayer.h"
#include "scene/PlaneUpdateLayer.h"
#include "scene/Popup.h"
#include "scene/ScoreLayer.h"
#include "services/ResMgr.h"
#include "shop/PurchaseLayer.h"
#include "store/Store.h"

using namespace engine;

namespace {

constexpr int kUpgradeGuideStep = 15;
constexpr std::array kAdviceButtons{"btn_1", "btn_2", "btn_3"};

constexpr Color kCyan{0, 216, 255}, kYellow{246, 232, 0}, kOrange{235, 105, 0};

struct RichTextBase_T {
    const char* textKey;  // its text may name the player's gold
    Color segmentColour;
};

struct Text_T {
    RichTextBase_T parts[3];
};

// By AdviceTip, from 1.
// clang-format off
constexpr Text_T adviceTipTable[] = {
    {{{"text_win_1_1",  kCyan}, {"text_win_1_2",  kYellow}, {"text_win_1_3",  kCyan}}},
    {{{"text_win_2_1",  kCyan}, {"text_win_2_2",  kOrange}, {"text_win_2_3",  kCyan}}},
    {{{"text_win_3_1",  kCyan}, {"text_win_3_2",  kYellow}, {"text_win_3_3",  kCyan}}},
    {{{"text_win_4_1",  kCyan}, {"text_win_4_2",  kOrange}, {"text_win_4_3",  kCyan}}},
    {{{"text_fail_1_1", kCyan}, {"text_fail_1_2", kOrange}, {"text_fail_1_3", kCyan}}},
    {{{"text_fail_2_1", kCyan}, {"text_fail_2_2", kYellow}, {"text_fail_2_3", kCyan}}},
    {{{"text_fail_3_1", kCyan}, {"text_fail_3_2", kOrange}, {"text_fail_3_3", kCyan}}},
    {{{"text_fail_4_1", kCyan}, {"text_fail_4_2", kYellow}, {"text_fail_4_3", kCyan}}},
};
// clang-format on

UserDataManager& user() {
    return *UserDataManager::sharedUserDataManager();
}

// Returns a text with no parent, which showAdvice hangs on a button. It keeps the gold count read
// here until it is replaced.
RichText* adviceText(AdviceTip tip) {
    RichText* text = RichText::create();
    text->setUse(Node::Use::Read);
    // Tips count from 1 and rows from 0, so tip 5 takes row 4, text_fail_1. A new AdviceTip needs
    // its row at the matching place.
    for (const auto& [textKey, segmentColour] : adviceTipTable[static_cast<int>(tip) - 1].parts) {
        const std::string words = result::withNumber(ResMgr::getInstance()->getString(textKey), user().getGoldCount());
        text->append({1, segmentColour, 255, words, "Helvetica", 27});
    }
    text->setPosition({265, 35});
    text->setName("advice");
    return text;
}

result::Advice chooseAdvice(bool won) {
    const PlaneManager* planes = PlaneManager::getInstance();
    if (won) return result::adviceAfterWin(planes->isCanBuyPlaneUpdata(), planes->isCanBuySkillUpdata());

    bool rewardsLeft = false;
    for (int i = 0; i < UserDataManager::kMissionCount; ++i) rewardsLeft |= !user().getMissionRewardGet(i);
    return result::adviceAfterLoss(rewardsLeft, planes->checkHaveBuyPlane(2) && planes->checkHaveBuyPlane(3));
}

// The cast drops any part of a percent: 0.25 gives 25%, 0.125 gives 12%.
std::string percent(float share) {
    return fmt::format("{}%", static_cast<int>(share * 100));
}

// Each delay counts from the call, not from the button before, as every button runs a sequence of
// its own. Scaling to 1 undoes the flattening in initAdvice.
void popInButtons(const Node& panel, const std::array<float, kAdviceButtons.size()>& delays, float seconds) {
    for (std::size_t i = 0; i < delays.size(); ++i) {
        panel.child(kAdviceButtons[i])->run(sequence(delay(delays[i]), scaleTo(seconds, 1)));
    }
}

}  // namespace

void ScoreLayer::initScoreLayer() {
    summaryPanel->child<ImageView>("item_bg")->enableNineSlice();
    popup::bind(summaryPanel, "btn_skill", this, &ScoreLayer::touchSkillbutton);
    popup::bind(summaryPanel, "btn_plane", this, &ScoreLayer::touchPlanebutton);
    popup::bind(summaryPanel, "btn_restart", this, &ScoreLayer::touchRestartbutton);

    const _PlaneInfo plane = PlaneManager::getInstance()->getPlaneInfoById(user().getSelectPlaneId());
    summaryPanel->child<Text>("gold_add")->setText(percent(plane.goldBonus));
    summaryPanel->child<Text>("score_add")->setText(percent(plane.scoreBonus));
    summaryPanel->child<Text>("score_text_num")->setText(std::to_string(hudLayer->getScore()));
    // Must come before initAdvice, whose texts name the gold count: the other way round they would
    // first be built from the sum before this payment.
    summaryPanel->child<Text>("gold_text_num")->setText(std::to_string(payBattleGold()));

    initAdvice();
    // What a popup over the summary buys changes the gold that the advice names, and maybe the advice itself.
    every(0, [this](float) {
        // showAdvice marks the state as shown, so the texts are rebuilt after a change and not at
        // each check.
        if (shownState.hasChanged()) showAdvice();
    });
    summaryPanel->setVisible(true);
    // On a win showScoreLayer brings the buttons in, timed to its own fade; doing both would give
    // each button two sequences.
    if (!isWin) popInButtons(*summaryPanel, {1.0f, 1.7f, 2.4f}, 0.3f);
}

// Pays what the battle has earned and not yet been paid, and returns the whole. A pack bought among the chests makes
// the player VIP, which raises what the win earns.
int ScoreLayer::payBattleGold() {
    // With 100 paid before and 150 earned now, 50 is given and 150 returned. A repeat call with
    // nothing changed gives nothing.
    const int earned = result::battleGold(hudLayer->getScore(), firstClearGold, user().getIsVip());
    if (earned > paidGold) store::give(item::kGold, earned - paidGold);
    // Never lowered: if a later call works out less, nothing is taken back and the sum already
    // paid is returned.
    paidGold = std::max(paidGold, earned);
    return paidGold;
}

void ScoreLayer::initAdvice() {
    popup::bind(summaryPanel, "btn_1", this, &ScoreLayer::touchEventbutton1);
    popup::bind(summaryPanel, "btn_2", this, &ScoreLayer::touchEventbutton2);
    popup::bind(summaryPanel, "btn_3", this, &ScoreLayer::touchRestartbutton);
    showAdvice();
    // Flattened here and not in showAdvice, which runs again while the buttons stand and must not
    // hide them.
    for (const char* name : kAdviceButtons) summaryPanel->child(name)->setScaleY(0);
}

void ScoreLayer::showAdvice() {
    shownState.markShown();
    const result::Advice advice = chooseAdvice(isWin);
    // Taps follow these two entries and the texts below are made from them, so what a button says
    // and what it does change together.
    firstTipEntry = advice.first;
    secondTipEntry = advice.second;
    for (const auto& [name, tip] : {std::pair{"btn_1", firstTipEntry}, std::pair{"btn_2", secondTipEntry}}) {
        Node* button = summaryPanel->child(name);
        // Found by the name that adviceText gives it. Left in place, the old text would lie under
        // the new one after a refresh.
        if (Node* shown = button->getChildByName("advice")) shown->removeFromParent();
        button->addChild(adviceText(tip));
    }
}

void ScoreLayer::showScoreLayer() {
    // A win is filled in only now, after the chests, so that VIP status gained there counts in the
    // gold.
    if (isWin) initScoreLayer();
    chestPanel->child("text_1")->setVisible(false);
    chestPanel->child("text_2")->setVisible(false);
    chestPanel->run(sequence(fadeOut(0.5f), hide()));
    summaryPanel->setOpacity(0);
    // The wait matches the chests' fade, so the panels do not overlap: chests gone at 0.5 s,
    // summary full at 1 s, first button from 1.2 s.
    summaryPanel->run(sequence(delay(0.5f), fadeIn(0.5f)));

    constexpr float kLastDelay = 2.2f, kPopSeconds = 0.15f;
    popInButtons(*summaryPanel, {1.2f, 1.7f, kLastDelay}, kPopSeconds);
    // The guide waits until the last button is at full size, 2.2 + 0.15 = 2.35 s on. Whether it is
    // due is decided then, not when this is scheduled.
    run(sequence(delay(kLastDelay + kPopSeconds), call([this] {
                     if (user().isUpdateGuideDone() || LoadingScene::isExpedition()) return;
                     addChild(GuideLayer::createWithIdx(this, kUpgradeGuideStep), kPopupZ);
                 })));
}

void ScoreLayer::followAdvice(AdviceTip tip) {
    switch (tip) {
        // The flag is set before leaving; from there the way out is the one LevelUp takes.
        case AdviceTip::Missions: s_isNeedShowMission = true; [[fallthrough]];
        case AdviceTip::LevelUp: return leaveForTheHub();
        case AdviceTip::SpendOnSkills:
        case AdviceTip::RaiseSkills: return openSkills();
        case AdviceTip::GoldPack: return PurchaseLayer::open(this, item::kSuperGoldPack);
        case AdviceTip::PlanePack: return PurchaseLayer::open(this, item::kAllPlanesPack);
        case AdviceTip::SupremePack: return PurchaseLayer::open(this, item::kSupremePack);
        case AdviceTip::RevivePack: return PurchaseLayer::open(this, item::kRevivePack, from::kResultScreen);
    }
}

void ScoreLayer::openSkills() {
    // While a node with this tag is attached, neither the button nor the advice adds another.
    if (!getChildByTag(NodeTag::SkillUpgrades)) addChild(PlaneUpdateLayer::create(), kPopupZ);
}

void ScoreLayer::touchEventbutton1(Ref*, TouchEventType type) {
    if (popup::isTap(type)) followAdvice(firstTipEntry);
}

void ScoreLayer::touchEventbutton2(Ref*, TouchEventType type) {
    if (popup::isTap(type)) followAdvice(secondTipEntry);
}

void ScoreLayer::touchSkillbutton(Ref*, TouchEventType type) {
    if (popup::isTap(type)) openSkills();
}

void ScoreLayer::touchPlanebutton(Ref*, TouchEventType type) {
    if (popup::isTap(type)) leaveForTheHub();
}

void ScoreLayer::leaveForTheHub() {
    // The stage map beneath stays set aside: going past it, none of its pictures are read back.
    popToRootSceneOnceReady(this, Waiting::Frozen);
}

void ScoreLayer::touchRestartbutton(Ref*, TouchEventType type) {
    // Two buttons lead here, and a second pop would leave the stage map as well.
    if (!popup::isTap(type) || !getParent()) return;
    // removeSelf takes this layer from its parent, which is what the getParent test above sees on
    // a later tap.
    popSceneOnceReady(this, Waiting::Frozen, [this] { removeSelf(); });
}
