// The tutorial's script. A screen opens the first step of a part when the part's flag is not set, and the steps 4, 18,
// 23 and 26, which lie on another screen than the one before, when the step before them was the last one saved.
#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/Player.h"
#include "data/ItemIds.h"
#include "data/PlaneManager.h"
#include "data/UserDataManager.h"
#include "engine/action/Actions.h"
#include "scene/GuideLayer.h"
#include "scene/MainLayer.h"
#include "scene/PlaneUpdateLayer.h"
#include "scene/RebornLayer.h"
#include "scene/ScoreLayer.h"
#include "scene/SelectLayer.h"
#include "scene/StartCountDownLayer.h"
#include "store/Store.h"

using namespace engine;

namespace {

constexpr auto kReleased = TouchEventType::Ended;
constexpr int kStrikeGoldButtonTag = 136;
constexpr Vec2 kSkillsBackButton{65, 70};

// These move on only with a touch inside the spotlight.
constexpr std::array spotlightSteps{2, 4, 7, 11, 13, 16, 18, 21, 23, 29, 36};

UserDataManager& user() {
    return *UserDataManager::sharedUserDataManager();
}

// A part plays again from its first step when it was broken off, but each of its gifts is given once. The welcome
// gift is known by its pack; the others leave nothing to tell them by, so each is marked as it is given.
bool welcomeGiftIsHers(const GuideLayer&) {
    return store::balance(item::kAllPlanesPack) > 0;
}

using Gift = UserDataManager::GuideGift;
template <Gift gift>
bool isHers(const GuideLayer&) {
    return user().isGuideGiftGiven(gift);
}

}  // namespace

// What the steps do to the screen beneath, which is always of the class that its step expects.
struct GuideScript {
    enum Kind { Text, Spotlight, TextAndSpotlight, Gift, Acting };
    using Effect = void (*)(GuideLayer&);

    struct Step {
        int number;
        Kind kind;
        Effect effect = nullptr;  // runs before anything is shown; an acting step has been saved by then
        Vec2 point{};
        Vec2 (*findPoint)(GuideLayer&) = nullptr;
        bool keepsLook = false;  // the panel and the spotlight stay as the step before left them
        // A step that is passed over when this holds, and words said instead of the step's own when that does.
        bool (*isDone)(const GuideLayer&) = nullptr;
        bool (*saysAgain)(const GuideLayer&) = nullptr;
    };
    static const Step* find(int number);

    template <class Screen>
    static Screen& screen(GuideLayer& guide) {
        return dynamic_cast<Screen&>(*guide.parentNode);
    }
    template <class Screen, void (Screen::*handler)(Ref*, TouchEventType)>
    static void press(GuideLayer& guide) {
        (screen<Screen>(guide).*handler)(nullptr, kReleased);
    }
    static void nothing(GuideLayer&) {}
    template <void (UserDataManager::*setDone)(bool), Effect first = nothing>
    static void finishPart(GuideLayer& guide) {
        first(guide);
        // Saved with the step that ends the part: a game killed before the next save would play it all again.
        (user().*setDone)(true);
        user().saveUserData();
    }

    static void offerPack(GuideLayer& guide) {
        guide.showGiftPanel("ui/itemid_good_plane_1.png", &GuideLayer::touchBuyButton);
    }
    static void putGiftAway(GuideLayer& guide) { guide.removeGiftPanel(); }

    static Vec2 boostButton(GuideLayer& guide) {
        return guide.parentNode->child("start_count_down_root")->child("btn_left")->getWorldPosition();
    }
    static void startWithFullFire(GuideLayer& guide) {
        user().setBulletMaxLv(true);
        user().saveUserData();
        screen<StartCountDownLayer>(guide).startGame();
    }
    static void pauseBattle(GuideLayer& guide) { screen<HudLayer>(guide).pauseGame(); }
    static void resumeBattle(GuideLayer& guide) { screen<HudLayer>(guide).resumeGame(); }
    static void useShield(GuideLayer& guide) {
        resumeBattle(guide);
        store::give(item::kShieldCharge, 1);
        HudLayer::getInstance()->getGameLayer()->doSkillProtect();
    }
    static void useStrike(GuideLayer& guide) {
        resumeBattle(guide);
        store::give(item::kStrikeCharge, 1);
        HudLayer::getInstance()->getGameLayer()->doSkillKill();
    }

    static Vec2 firstAdvice(GuideLayer& guide) {
        const auto* result = dynamic_cast<ScoreLayer*>(guide.parentNode);
        return result ? result->getSummaryPanel()->child("btn_1")->getWorldPosition() : Vec2(320, 580);
    }
    static void buyPlaneLevel(GuideLayer& guide) {
        const PlaneManager& planes = *PlaneManager::getInstance();
        const int plane = user().getSelectPlaneId(), level = planes.getPlaneLVById(plane);
        if (level < kMaxPlaneLevel && !user().isGuideGiftGiven(Gift::PlaneLevel)) {
            user().addGoldCount(static_cast<int>(planes.getPlaneCostInfo(plane, level).price));
            press<MainLayer, &MainLayer::touchBuyButton>(guide);
            // Reaches the disk with the level: the purchase holds the commit until the level has come.
            user().setGuideGiftGiven(Gift::PlaneLevel);
        }
        // The script has no step 20: the touch that ends this one saves that number and shows 21.
        guide.curGuideIdx = 20;
    }
    static void waitForRows(GuideLayer& guide) {
        guide.spotlightNode->setVisible(false);
        guide.spotlightNode->run(sequence(delay(0.8f), show()));
    }
    // The strike's gold button, or once the free level is the player's the way out, which step 25 presses.
    static Vec2 strikeLevelOrWayOut(GuideLayer&) {
        return user().isGuideGiftGiven(Gift::StrikeLevel) ? kSkillsBackButton : Vec2{460, 300};
    }
    static void buyStrikeLevel(GuideLayer& guide) {
        auto& skills = screen<PlaneUpdateLayer>(guide);
        const int level = skills.m_skillLv[kSkillKill];
        if (level >= kMaxSkillLevel) return;
        Widget* button = Button::create();
        button->setTag(kStrikeGoldButtonTag);
        user().addGoldCount(PlaneUpdateLayer::getCostInfo(kSkillKill, level));
        skills.touchBuyGoldButton(button, kReleased);
        user().setGuideGiftGiven(Gift::StrikeLevel);  // as for the plane's level
    }

    static void holdRevive(GuideLayer& guide) { screen<RebornLayer>(guide).pauseCountDown(); }
    static Vec2 superReviveButton(GuideLayer& guide) {
        return guide.parentNode->child("reborn_layer_root")->child("btn_right")->getWorldPosition();
    }
    static void useSuperRevive(GuideLayer& guide) {
        store::give(item::kSuperReviveCount, 1);
        screen<RebornLayer>(guide).startGame(RebornLayer::kGuideRevive);
    }
};

const GuideScript::Step* GuideScript::find(int number) {
    using User = UserDataManager;
    // clang-format off
    static constexpr Step guideStepInfo[] = {
        // step, kind, effect, where the spotlight lies
        // The start: the hub and the stage map
        {-1, Text,             nullptr, {}, nullptr, false, nullptr, welcomeGiftIsHers},
        { 0, Gift,             offerPack, {}, nullptr, false, welcomeGiftIsHers},
        { 1, Text,             putGiftAway},
        { 2, Spotlight,        nullptr, {540, 65}},
        { 3, Acting,           press<MainLayer, &MainLayer::touchStageButton>},
        { 4, Spotlight,        nullptr, {320, 65}},
        { 5, Acting,           finishPart<&User::setStartGuide, press<SelectLayer, &SelectLayer::touchStartButton>>},
        // The first battle: a boost, the shield and the strike
        { 6, Text,             nullptr, {}, nullptr, false, nullptr, isHers<Gift::BoostKit>},
        { 7, Spotlight,        nullptr, {}, boostButton},
        { 8, Acting,           startWithFullFire},
        { 9, Text,             pauseBattle},
        {10, Acting,           resumeBattle},
        {11, TextAndSpotlight, pauseBattle, {575, 50}},
        {12, Acting,           useShield},
        {13, TextAndSpotlight, pauseBattle, {65, 50}},
        {14, Acting,           finishPart<&User::setItemGuide, useStrike>},
        // Upgrades: the result screen, the hub and the skills
        {15, Text,             nullptr, {}, nullptr, false, nullptr, isHers<Gift::PlaneLevel>},
        {16, Spotlight,        nullptr, {}, firstAdvice},
        {17, Acting,           press<ScoreLayer, &ScoreLayer::touchPlanebutton>},
        {18, Spotlight,        nullptr, {550, 265}, nullptr, false, isHers<Gift::PlaneLevel>},
        {19, Text,             buyPlaneLevel, {}, nullptr, false, nullptr, isHers<Gift::PlaneLevel>},
        {21, Spotlight,        nullptr, {320, 65}},
        {22, Acting,           press<MainLayer, &MainLayer::touchSkillButton>},
        {23, Spotlight,        waitForRows, {}, strikeLevelOrWayOut},
        {24, Spotlight,        buyStrikeLevel, kSkillsBackButton, nullptr, true, isHers<Gift::StrikeLevel>},
        {25, Acting,           press<PlaneUpdateLayer, &PlaneUpdateLayer::touchBackButton>},
        {26, Text},
        {27, Acting,           finishPart<&User::setUpdateGuide>},
        // The first death
        {28, Text,             holdRevive},
        {29, Spotlight,        nullptr, {}, superReviveButton},
        {30, Acting,           finishPart<&User::setRebornGuide, useSuperRevive>},
        // The first chests
        {31, Text},
        {32, Acting,           finishPart<&User::setBuyPlaneGuide>},
        // The first full crystal bar
        {33, Text,             pauseBattle},
        {34, Acting,           finishPart<&User::setTipGuide, resumeBattle>},
        // Expedition mode
        {35, Text},
        {36, Spotlight,        nullptr, {140, 65}},
        {37, Acting,           finishPart<&User::setModeGuide, press<MainLayer, &MainLayer::touchExpeditionModeButton>>},
    };
    // clang-format on
    const auto step = std::ranges::find(guideStepInfo, number, &Step::number);
    return step == std::end(guideStepInfo) ? nullptr : step;
}

bool GuideLayer::hasBoostKit() const {
    return user().isGuideGiftGiven(Gift::BoostKit);
}

bool GuideLayer::waitsForSpotlight() const {
    return std::ranges::count(spotlightSteps, curGuideIdx) > 0;
}

void GuideLayer::guideStartWithIdx(int number) {
    using enum GuideScript::Kind;
    const GuideScript::Step* step = GuideScript::find(number);
    if (!step) return closeStep();
    if (step->isDone && step->isDone(*this)) return advance();
    // Asked before the effect, which may be the gift itself.
    const bool saysAgain = step->saysAgain && step->saysAgain(*this);
    if (step->kind == Acting) {
        guideEndWithIdx(number);
        step->effect(*this);
        return removeFromParent();
    }

    const bool hasText = step->kind == Text || step->kind == TextAndSpotlight;
    const bool hasSpotlight = step->kind == Spotlight || step->kind == TextAndSpotlight;
    if (!step->keepsLook) {
        rootWidget->setVisible(hasText);
        spotlightNode->setVisible(hasSpotlight);
    }
    if (step->effect) step->effect(*this);
    if (hasText) showRichText(number, saysAgain);
    if (hasText && hasSpotlight) removePanelDimming();
    if (hasSpotlight) moveSpotlight(step->findPoint ? step->findPoint(*this) : step->point);
    keepLessonInView();
    closeStep();
}

namespace {

Rect worldBox(const Node* node) {
    return transformedBox(node->getWorldTransform(), node->getContentRect());
}

// What a text step speaks of, on the screen beneath it.
using Taught = void (*)(const Node& screen, std::vector<Rect>& things);
void boostCards(const Node& countDown, std::vector<Rect>& things) {
    const Node* cards = countDown.child("start_count_down_root");
    for (const char* part : {"card_left", "card_right", "left_label", "right_label", "left_num", "right_num"}) {
        things.push_back(worldBox(cards->child(part)));
    }
}
void adviceButtons(const Node& result, std::vector<Rect>& things) {
    if (const auto* score = dynamic_cast<const ScoreLayer*>(&result)) {
        for (const char* button : {"btn_1", "btn_2"})
            things.push_back(worldBox(score->getSummaryPanel()->child(button)));
    }
}
void reviveButtons(const Node& revive, std::vector<Rect>& things) {
    for (const char* button : {"btn_left", "btn_right"}) {
        things.push_back(worldBox(revive.child("reborn_layer_root")->child(button)));
    }
}
void chests(const Node& result, std::vector<Rect>& things) {
    if (const auto* score = dynamic_cast<const ScoreLayer*>(&result)) {
        for (const Node* chest : score->getChests()) things.push_back(worldBox(chest));
    }
}
void crystalBar(const Node&, std::vector<Rect>& things) {
    if (const HudLayer* hud = HudLayer::getInstance()) things.push_back(worldBox(hud->getCrystalView()));
}
// clang-format off
constexpr std::pair<int, Taught> taughtByStep[] = {
    // step, what it speaks of
    { 6, boostCards},
    {15, adviceButtons},
    {28, reviveButtons},
    {31, chests},
    {33, crystalBar},
};
// clang-format on

}  // namespace

std::vector<Rect> GuideLayer::taughtThings() const {
    std::vector<Rect> things;
    const Player* plane = Player::getInstance();
    if (plane && plane->isRunning() && plane->isVisibleInTree()) things.push_back(plane->getUseBox());
    const auto taught = std::ranges::find(taughtByStep, curGuideIdx, &std::pair<int, Taught>::first);
    if (taught != std::end(taughtByStep) && parentNode) taught->second(*parentNode, things);
    return things;
}
