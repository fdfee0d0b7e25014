/*
 * Plays the tutorial from the first launch to its end and checks what it shows, gives and saves.
 * Runs are driven by playUntil: while the guide layer is up it follows the speech and the
 * spotlight, and otherwise it plays the game until the guide returns. At a step met for the first
 * time a test can have a look through a hook or have the game closed, and must set this up before
 * it plays. The last fixture halts the game the moment a part ends, so that a kill there shows
 * what had already reached the disk.
 */
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/Player.h"
#include "data/Catalogue.h"
#include "data/UserDataManager.h"
#include "engine/Ui.h"
#include "engine/base/Placement.h"
#include "engine/render/TextureCache.h"
#include "scene/GuideLayer.h"
#include "services/GameMenuItem.h"
#include "services/ResMgr.h"
#include "support/GameTest.h"
#include "support/Kill.h"

using namespace engine;

namespace {

// The balances keep the order of the items, so two results can be compared place by place.
std::vector<int> balancesOf(const std::vector<std::string_view>& items) {
    std::vector<int> balances;
    for (const std::string_view item : items) balances.push_back(store::balance(item));
    return balances;
}

// What the tutorial's gifts leave, part by part, which no battle or chest after them changes.
std::vector<int> goodsOfTheStart() {
    return balancesOf({item::kAllPlanesPack, item::kTycoonPack, item::kGold});
}
std::vector<int> goodsOfTheFirstBattle() {
    return balancesOf({item::kGold, item::kFullFireBoost, item::kDoubleScoreBoost, item::kSprintBoost});
}
std::vector<int> levels() {
    std::vector<std::string_view> levels(item::kPlaneLevels.begin(), item::kPlaneLevels.end());
    levels.insert(levels.end(), item::kSkillLevels.begin(), item::kSkillLevels.end());
    return balancesOf(levels);
}

// Compared for equality with the steps a full run has met, so both a step that goes missing and a
// new one fail the test. The greeting is step -1.
const std::set kShownSteps{-1, 0, 1, 2, 4, 6, 7, 9, 11, 13, 15, 16, 18, 20, 21, 23, 24, 26, 28, 29, 31, 33, 35, 36};

// Plays from an empty save as a new player does, touching only what the screen shows.
class Tutorial : public GameTest, public testing::WithParamInterface<float> {
protected:
    Tutorial() : GameTest(GetParam()) {}

    static UserDataManager& user() { return *UserDataManager::sharedUserDataManager(); }
    // Without a guide layer the answer is -100 and not -1, since -1 is a real step.
    static int stepShown() { return find<GuideLayer>() ? find<GuideLayer>()->getCurGuideIdx() : kNone; }
    static bool isDone() {
        return user().isStartGuideDone() && user().isItemGuideDone() && user().isUpdateGuideDone() &&
               user().isRebornGuideDone() && user().isBuyPlaneGuideDone() && user().isTipGuideDone() &&
               user().isModeGuideDone();
    }

    // The goal is tested before each turn, so one that is already met plays nothing. The limit
    // turns a tutorial that no longer moves on into a failure that names the step, instead of an
    // endless loop.
    void playUntil(const std::function<bool()>& goal) {
        for (int turn = 0; !goal(); ++turn) {
            ASSERT_LT(turn, 10000) << "stuck, with step " << stepShown();
            find<GuideLayer>() ? followTutorial() : playOn();
        }
    }

    // Gives a placeholder when no speech is up, so callers can compare or store the result without
    // a null check.
    static std::string spoken() {
        const auto* speech = dynamic_cast<RichText*>(find("rich_text"));
        return speech ? speech->getText() : "(none)";
    }

    // Leaves the save folder alone, so the next launch goes on from whatever the game had saved.
    // Missing things are checked first, while the game that may have met them is still open.
    void restart() {
        expectNothingMissing();
        setPilot(false);
        close();
        launchToHub();
    }

    // Closes the game and empties its save folder, for a new player's run.
    void startAfresh() {
        expectNothingMissing();
        setPilot(false);
        close();
        // The entries go but the folder stays, and only after close, when the game no longer has
        // its save open.
        for (const auto& file : std::filesystem::directory_iterator(saveFolder.path())) {
            std::filesystem::remove_all(file);
        }
    }

    // Lives in the fixture and is not cleared by restart or startAfresh, so a step counts as new
    // once in a whole test, however often the game is closed.
    std::set<int> stepsSeen;
    bool closesAtEachNewStep = false;
    // Called with the new step about a second after it comes up, before anything is touched and
    // before a close.
    std::function<void(int step)> lookAtEachNewStep;

private:
    static constexpr int kNone = -100;

    // One turn of the tutorial: wait, note the step, then make a single touch. A gift button goes
    // first, then the spotlight, and the speech is tapped only when neither is there.
    void followTutorial() {
        setPilot(false);
        wait(1);
        // The step is read after the wait, so one that changes during that second is noted by its
        // later number.
        const bool isNew = stepsSeen.insert(stepShown()).second;
        if (isNew && lookAtEachNewStep) lookAtEachNewStep(stepShown());
        if (isNew && closesAtEachNewStep) {
            tap({5, 500});  // which saves the step, and moves a text on
            return restart();
        }
        if (find("btn_gift")) return tap("btn_gift");
        if (const Node* spotlight = find("spotlight")) {
            // The spotlight has to lie on something that can be pressed, or the tap would teach
            // nothing.
            EXPECT_TRUE(isOverAControl(centreOf(*spotlight))) << "step " << stepShown();
            return tap("spotlight");
        }
        const auto* words = dynamic_cast<RichText*>(find("rich_text"));
        ASSERT_TRUE(words && !words->getText().empty() && words->getTextSize().y <= 86) << "step " << stepShown();
        tap("rich_text");
    }

    // Looks through all visible nodes and not just the topmost, so a control that lies under the
    // tutorial's own layers still counts.
    static bool isOverAControl(Vec2 point) {
        return std::ranges::any_of(visibleNodes(), [point](Node* node) {
            return (dynamic_cast<Button*>(node) || dynamic_cast<MenuItem*>(node)) && node->containsWorldPoint(point);
        });
    }

    // One look at a screen without the tutorial. It stops short of a touch when the tutorial comes up meanwhile.
    void playOn() {
        // The HUD alone is not enough: it can be there while the countdown runs or the score is
        // shown, when there is nothing to fight.
        const bool fighting = find("HudLayer") && !find("ScoreLayer") && !find("StartCountDownLayer");
        // The revive lesson needs a death, which is possible once the upgrade lesson is over.
        setPilot(fighting && (!user().isUpdateGuideDone() || user().isRebornGuideDone()));
        // A battle needs no touch, so a fighting turn ends here after up to a second, and the next
        // turn decides about the pilot afresh.
        if (until([] { return find<GuideLayer>() != nullptr; }, 1) || fighting) return;

        // Whatever asks for an answer is dealt with before the screens below. One tap ends the
        // turn, so the next one looks at what that tap has changed.
        for (const char* button : {"pop_btn_ok", "btn_get", "offer_claim", "Storylayer"}) {
            if (find(button)) return tap(button);
        }
        const bool expeditionIsDue =
            user().getPassId() >= 12 && user().isUpdateGuideDone() && user().isRebornGuideDone();
        if (find("ScoreLayer")) {
            if (find("btn_buy")) return tap({145, 495});  // the first chest
            // The tutorial may come up late over the score, so it gets up to three more seconds
            // before the button that leaves is touched.
            if (until([] { return find<GuideLayer>() != nullptr; }, 3) || !find("btn_plane")) return;
            return tap("btn_plane");
        }
        if (find("SelectLayer")) return tap("btn_start");
        // That lesson keeps out of the way of a login reward, so it waits for the next start.
        if (find("MainLayer")) expeditionIsDue ? restart() : tap("btn_mode_2");
    }
};

TEST_P(Tutorial, LeadsANewPlayerThroughAllSevenParts) {
    launchToHub();
    playUntil([] { return stepShown() == 9; });
    EXPECT_EQ(store::balance(item::kPlane4), 1);
    EXPECT_EQ(store::balance(item::kFullFireBoost), 1);
    EXPECT_EQ(gold(), 500 + 2000 + 100);

    playUntil([] { return user().isItemGuideDone(); });
    EXPECT_EQ(store::balance(item::kShieldCharge), 2);
    EXPECT_EQ(store::balance(item::kStrikeCharge), 2);

    playUntil([] { return stepShown() == 18; });
    // Read at step 18 and compared once the part is done: both levels must reach 1 without costing
    // or bringing any gold.
    const int goldBeforeTheFreeLevels = gold();
    playUntil([] { return user().isUpdateGuideDone(); });
    EXPECT_EQ(gold(), goldBeforeTheFreeLevels);
    EXPECT_EQ(store::balance(item::kPlane1Level), 1);
    EXPECT_EQ(store::balance(item::kKillSkillLevel), 1);

    playUntil(isDone);
    EXPECT_EQ(stepsSeen, kShownSteps);
    EXPECT_TRUE(until("StartCountDownLayer", 5));
    // Earlier battles sent this text too, so only the latest one tells which battle the tutorial
    // ended in.
    EXPECT_EQ(textsSentTo("startLevel").back(), "0 - 0");
}

// Vega's speech and the pointing hand leave in view the player's plane, the spotlight's hole and what the lesson
// speaks of, at every step.
TEST_P(Tutorial, TheSpeechAndTheHandLeaveInViewWhatIsTaughtAndThePlane) {
    const auto box = [](const Node& node) { return transformedBox(node.getWorldTransform(), node.getContentRect()); };
    const auto named = [&](std::initializer_list<const char*> names) {
        // A name that is not on screen is left out without a failure, so a list may hold things
        // that do not always show.
        std::vector<std::pair<std::string, Rect>> things;
        for (const char* name : names) {
            if (const Node* node = find(name)) things.emplace_back(name, box(*node));
        }
        return things;
    };
    // What each lesson speaks of, on the screen beneath it.
    const std::map<int, std::function<std::vector<std::pair<std::string, Rect>>()>> taught{
        {6,
         [&] {
             return named({"card_left", "card_right", "left_label", "right_label", "left_num", "right_num"});
         }},
        {15,
         [&] {
             return named({"btn_1", "btn_2"});
         }},
        {28,
         [&] {
             return named({"btn_left", "btn_right"});
         }},
        {31,
         [&] {
             std::vector<std::pair<std::string, Rect>> chests;
             for (Node* node : visibleNodes()) {
                 // A chest is recognised by its surroundings: a skeleton whose parent also has a
                 // child named item_bg.
                 if (classOf(*node) == "Skeleton" && node->getParent()->getChildByName("item_bg")) {
                     chests.emplace_back("a chest", box(*node));
                 }
             }
             return chests;
         }},
        {33,
         [&] {
             return std::vector{
                 std::pair{std::string("the crystal bar"), box(*HudLayer::getInstance()->getCrystalView())}};
         }},
    };
    // Gathers two lists, what must stay in view and what the lesson draws over the screen, and
    // then tests every pair of them for overlap. A step without an entry in taught still guards
    // the plane and the spotlight.
    lookAtEachNewStep = [&](int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        std::vector<std::pair<std::string, Rect>> kept;
        if (taught.contains(step)) kept = taught.at(step)();
        if (const Player* plane = Player::getInstance(); plane && plane->isRunning()) {
            // The plane gets a fixed box of 130 by 140 around its position: at (320, 200) it
            // reaches from (255, 130) to (385, 270).
            kept.emplace_back("the plane", Rect{plane->getWorldPosition() - Vec2(65, 70), {130, 140}});
        }
        if (const Node* hole = find("spotlight_hole")) {
            // The hole's position is taken as its centre, so half its size is subtracted to get
            // the corner that Rect starts from.
            kept.emplace_back("the spotlight",
                              Rect{hole->getPosition() - hole->getContentSize() / 2.f, hole->getContentSize()});
        }
        std::vector<std::pair<std::string, Rect>> lesson;
        if (const Node* hand = find("hand")) lesson.emplace_back("the hand", box(*hand));
        if (const Node* speech = find("rich_text")) {
            const Node* panel = speech->getParent();
            lesson.emplace_back("the speech", box(*panel));
            // The portrait hangs beside the speech's panel, under the same parent, and is
            // therefore reached by going up from the panel.
            lesson.emplace_back("Vega", box(*panel->getParent()->child("touxiang")));
        }
        for (const auto& [what, at] : lesson) {
            for (const auto& [thing, where] : kept) {
                EXPECT_FALSE(intersects(at, where))
                    << what << " from y " << at.origin.y << " to " << at.end().y << " hides " << thing << " from y "
                    << where.origin.y << " to " << where.end().y;
            }
        }
    };
    launchToHub();
    playUntil(isDone);
    EXPECT_EQ(stepsSeen, kShownSteps);
    // The hook refers to locals of this test, while the fixture that holds it outlives them.
    lookAtEachNewStep = nullptr;

    // Over a battle the same hand points at a skill's button once its charges are gone, under a word to get more. The
    // two leave in view the buttons, their counts and the plane, however the plane flies.
    const auto fly = [&] {
        startStage(1);
        // The offer does not have to come. If it does, it is closed before the wait for the
        // battle's start.
        if (until("offer_close", 4)) {
            wait(1);
            tap("offer_close");
        }
        ASSERT_TRUE(until([] { return GameLayer::getInstance() && GameLayer::getInstance()->getIsStart(); }, 10));
    };
    // A tap for each charge, each once the skill is over and its button takes a touch again.
    const auto spendAll = [&](const char* button, const char* charge) {
        // The balance is read anew on each pass and must fall by exactly one. A tap that spends
        // nothing ends the loop by a fatal failure instead of repeating for ever.
        while (store::balance(charge) > 0) {
            const auto* item = dynamic_cast<const MenuItem*>(find(button));
            ASSERT_TRUE(item && until([item] { return item->isEnabled(); }, 10)) << "no " << button << " to tap";
            const int before = store::balance(charge);
            tap(button);
            ASSERT_EQ(store::balance(charge), before - 1);
        }
    };
    const auto lowerLeft = [&] {
        const Node* plane = Player::getInstance();
        drag(plane->getWorldPosition(), {90, 80}, 20);
    };
    struct Tip {
        const char* where;
        std::function<void()> reach;
    };
    // The rows build on each other and must keep their order. The first two empty both charges in
    // one battle, the third opens a battle with what they left, and the last gives back a single
    // strike charge, so that only the strike runs out again.
    const Tip tips[] = {
        {"the strike's tip, as its last charge is spent",
         [&] {
             fly();
             spendAll("btn_skill_kill", item::kStrikeCharge);
         }},
        {"the shield's tip, as its last charge is spent", [&] { spendAll("btn_skill_protect", item::kShieldCharge); }},
        {"both tips, as a battle opens with neither charge", fly},
        {"the strike's tip, with the plane flown down to its button",
         [&] {
             give(item::kStrikeCharge, 1);
             fly();
             lowerLeft();
             spendAll("btn_skill_kill", item::kStrikeCharge);
         }},
    };
    for (const auto& [where, reach] : tips) {
        SCOPED_TRACE(where);
        // Without the pilot the plane stays where the row has brought it.
        setPilot(false);
        reach();
        // A fatal failure inside reach leaves only that lambda, so it has to be asked for here
        // before the HUD is used.
        if (HasFatalFailure()) return;
        const HudLayer& hud = *HudLayer::getInstance();
        // Looks four times, half a second apart, so that a hand or text that moves is caught in
        // more than one place.
        for (int look = 0; look < 4; ++look) {
            wait(0.5);
            std::vector<std::pair<std::string, Rect>> kept{{"the strike button", box(*hud.getMenuKill())},
                                                           {"the strike count", box(*hud.getLblKill())},
                                                           {"the shield button", box(*hud.getMenuProtect())},
                                                           {"the shield count", box(*hud.getLblProtect())}};
            const Player& plane = *Player::getInstance();
            kept.emplace_back("the plane", Rect{plane.getWorldPosition() - Vec2(65, 70), {130, 140}});
            int hands = 0;
            for (Node* node : visibleNodes()) {
                const auto* sprite = dynamic_cast<const Sprite*>(node);
                // The hand is known by its picture. The pointers can be compared because the
                // texture cache gives the same object for the same path.
                const bool isHand = sprite && sprite->getPicture().texture.get() == textures().load("ui/guide.png");
                if (!isHand && node->getName() != "supply_tip") continue;
                hands += isHand;
                for (const auto& [thing, at] : kept) {
                    EXPECT_FALSE(intersects(box(*node), at))
                        << (isHand ? "the hand" : "the words") << " at " << node->getPosition().x << ", "
                        << node->getPosition().y << " hides " << thing << " from " << at.origin.x << ", " << at.origin.y
                        << " to " << at.end().x << ", " << at.end().y;
                }
            }
            // A hand is demanded at the first look alone. Later ones check just what is still
            // visible.
            if (look == 0) {
                EXPECT_GT(hands, 0) << "no hand shows";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesignHeight, Tutorial, testing::Values(960, 1386));

using TutorialMishaps = Tutorial;

// Each step closes the game the first time it is met and is played through when it comes again, so
// the run still reaches its end.
TEST_P(TutorialMishaps, ClosingTheGameAtAnyStepLeavesNobodyStuck) {
    closesAtEachNewStep = true;
    launchToHub();
    playUntil(isDone);
}

TEST_P(TutorialMishaps, AtTheTopLevelsTheFreeUpgradesGiveAndBuyNothing) {
    beVeteran();
    set(saved::kUpdateGuide, false);
    set(saved::kLastGuideId, 17);
    // Nineteen and five have to be there unchanged after the lesson, and the gold stays at 0, so
    // the free upgrades neither add a level nor pay out a substitute.
    give(item::kPlane1Level, 19);
    give(item::kKillSkillLevel, 5);
    launchToHub();
    playUntil([] { return user().isUpdateGuideDone(); });
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(store::balance(item::kPlane1Level), 19);
    EXPECT_EQ(store::balance(item::kKillSkillLevel), 5);
}

TEST_P(TutorialMishaps, ATouchOutsideTheSpotlightOnlySavesTheStep) {
    launchToHub();
    playUntil([] { return stepShown() == 2; });
    tap({320, 65});
    EXPECT_EQ(stepShown(), 2);
    // The touch does not move the lesson on, yet the step on show is now in the save.
    EXPECT_EQ(setting(saved::kLastGuideId), 2);
    EXPECT_EQ(find("PlaneUpdateLayer"), nullptr);
}

// The start plays again from its greeting when the game was closed before it ended, but what was given stays given.
TEST_P(TutorialMishaps, AStartBrokenOffAfterItsGiftGivesItOnceAndGreetsAsOneWhoHasMetVega) {
    struct Break {
        int step;  // the game is closed with this one shown
        bool giftIsHers;
    };
    std::string firstGreeting;
    // Each row starts from an empty save. The first one supplies the greeting of a true newcomer,
    // with which all later greetings are compared.
    for (const auto [step, giftIsHers] : {Break{0, false}, Break{1, true}, Break{2, true}, Break{4, true}}) {
        SCOPED_TRACE(step);
        launchToHub();
        playUntil([] { return stepShown() == -1; });  // after the login reward
        if (firstGreeting.empty()) firstGreeting = spoken();
        playUntil([step] { return stepShown() == step; });
        wait(2);  // as the player reads it
        // Taken just before the close, so any difference after the restart can only come from
        // playing the start again.
        const int gold = GameTest::gold(), packs = store::balance(item::kTycoonPack);

        restart();
        ASSERT_EQ(stepShown(), -1);
        const std::string greeting = spoken();
        // Closed at step 0, the same greeting returns and the gift is offered. Closed at step 2,
        // the words differ, and a tap leads to step 1 with gold and packs as they were.
        EXPECT_EQ(greeting == firstGreeting, !giftIsHers) << greeting;
        tap("rich_text");
        wait(1);
        EXPECT_EQ(find("btn_gift") != nullptr, !giftIsHers);
        if (giftIsHers) {
            EXPECT_EQ(stepShown(), 1);
            EXPECT_EQ(GameTest::gold(), gold);
            EXPECT_EQ(store::balance(item::kTycoonPack), packs);
        }
        playUntil([] { return user().isStartGuideDone(); });
        EXPECT_EQ(store::balance(item::kAllPlanesPack), 1);
        EXPECT_EQ(store::balance(item::kTycoonPack), 0);

        expectNothingMissing();
        close();
        for (const auto& file : std::filesystem::directory_iterator(saveFolder.path())) {
            std::filesystem::remove_all(file);
        }
    }
}

// A part broken off by closing the game plays again from its first step, as often as it is broken off. What it gave
// before a break stays given and is not given again, and nothing that was said or shown with a gift comes again.
TEST_P(TutorialMishaps, APartPlayedAgainGivesNoGiftASecondTime) {
    using User = UserDataManager;
    enum Gift { Welcome, Kit, PlaneLevel, StrikeLevel };
    // Pairs the test for a part's end with the balances that its gifts leave, so that the same
    // loop can check all parts.
    struct Part {
        bool (User::*isDone)() const;
        std::vector<int> (*goods)();
    };
    const Part start{&User::isStartGuideDone, goodsOfTheStart};
    const Part firstBattle{&User::isItemGuideDone, goodsOfTheFirstBattle};
    const Part upgrades{&User::isUpdateGuideDone, levels};
    // This equals what stepShown returns when no tutorial is up, so it must not be used as a goal:
    // playUntil would take any moment without the guide for it.
    constexpr int kNever = -100;
    struct Break {
        const Part* part;
        int step;       // the game is closed with this one shown
        int stepAgain;  // and then with this one shown as the part plays again, or never
        std::set<Gift> given;
    };
    // Step 19 shows itself as 20, the step that its touch saves.
    const std::vector<Break> breaks{
        {&start, 2, 1, {Welcome}},
        {&firstBattle, 9, kNever, {Kit}},
        {&firstBattle, 11, kNever, {Kit}},
        {&firstBattle, 13, kNever, {Kit}},
        {&firstBattle, 9, 7, {Kit}},
        {&upgrades, 20, kNever, {PlaneLevel}},
        {&upgrades, 21, kNever, {PlaneLevel}},
        {&upgrades, 23, kNever, {PlaneLevel}},
        {&upgrades, 24, kNever, {PlaneLevel, StrikeLevel}},
        {&upgrades, 26, kNever, {PlaneLevel, StrikeLevel}},
        {&upgrades, 26, 16, {PlaneLevel, StrikeLevel}},
        {&upgrades, 24, 20, {PlaneLevel, StrikeLevel}},
    };

    // One run that nothing breaks off.
    std::map<int, std::string> firstWords;
    lookAtEachNewStep = [&firstWords](int step) { firstWords[step] = spoken(); };
    std::map<const Part*, std::vector<int>> uninterrupted;
    launchToHub();
    // In the order of play, because the balances have to be read at the very moment when a part
    // ends, before the next part changes them.
    for (const Part* part : {&start, &firstBattle, &upgrades}) {
        playUntil([part] { return (user().*part->isDone)(); });
        uninterrupted[part] = part->goods();
    }
    // The later runs are measured against the words of this one, so nothing more may be recorded.
    lookAtEachNewStep = nullptr;
    const auto toast = [](const char* key) { return ResMgr::getInstance()->getString(key); };
    // Both toasts must have come in the unbroken run, or their absence later would prove nothing.
    ASSERT_THAT(textsSentTo("showToast"), testing::IsSupersetOf({toast("lv_succeed"), toast("skill_succeed")}));
    // The lookup throws if a step never showed, so a renumbered step cannot quietly empty this
    // table.
    const std::map<Gift, std::vector<std::string>> saidWith{
        {Welcome, {firstWords.at(-1)}},
        {Kit, {firstWords.at(6)}},
        {PlaneLevel, {firstWords.at(15), firstWords.at(20), toast("lv_succeed")}},
        {StrikeLevel, {toast("skill_succeed")}},
    };

    for (const Break& row : breaks) {
        SCOPED_TRACE(testing::Message() << "closed at " << row.step << ", then at " << row.stepAgain);
        startAfresh();
        launchToHub();
        playUntil([&row] { return stepShown() == row.step; });
        wait(2);  // as the player reads it
        restart();

        // Forgets what was sent before the break, when the gift was rightly announced.
        calls.clear();
        std::set<std::string> said;
        bool giftPanelShown = false;
        // Wraps a goal so that the speech and the gift panel are noted whenever playUntil asks for
        // it, which is before each turn's touch can take them away.
        const auto watching = [&](std::function<bool()> goal) {
            return [&, goal] {
                if (find<GuideLayer>()) said.insert(spoken());
                giftPanelShown |= find("btn_gift") != nullptr;
                return goal();
            };
        };
        if (row.stepAgain != kNever) {
            playUntil(watching([&row] { return stepShown() == row.stepAgain; }));
            wait(2);
            restart();
        }
        playUntil(watching([&row] { return (user().*row.part->isDone)(); }));

        EXPECT_EQ(row.part->goods(), uninterrupted.at(row.part));
        for (const std::string& toastShown : textsSentTo("showToast")) said.insert(toastShown);
        for (const Gift gift : row.given) {
            for (const std::string& words : saidWith.at(gift)) EXPECT_FALSE(said.contains(words)) << words;
        }
        EXPECT_FALSE(giftPanelShown);
    }
}

INSTANTIATE_TEST_SUITE_P(DesignHeight, TutorialMishaps, testing::Values(960));

// The game is killed right after the step that ends a part, before anything else saves.
class TutorialKilled : public Tutorial {
protected:
    using IsDone = bool (UserDataManager::*)() const;

    // Runs after every step of the game. Once the watched part is done it reports that and never
    // returns, so no later code of the game gets a chance to save. With watched left null it is an
    // ordinary step.
    void step() override {
        Tutorial::step();
        if (!watched || !(user().*watched)()) return;
        reportEnd("ended");
        // pause returns after a handled signal, hence the loop around it.
        for (;;) pause();
    }

    // Reads the flag from the save file itself, without launching the game, and closes the file
    // again so that the next part can open it.
    bool flagOnDisk(std::string_view key) {
        EXPECT_TRUE(engine::saveFile().open(saveFolder.path()));
        initGoodsStore();
        const bool done = flag(key);
        engine::saveFile().close();
        return done;
    }

    IsDone watched = nullptr;
    Report reportEnd;
};

TEST_P(TutorialKilled, APartThatHasEndedStaysEnded) {
    using User = UserDataManager;
    struct Part {
        const char* flag;
        IsDone isDone;
    };
    // Every part but the mode's, whose expedition button saves the flag itself.
    // clang-format off
    constexpr Part kParts[] = {
        {saved::kStartGuide,    &User::isStartGuideDone},
        {saved::kItemGuide,     &User::isItemGuideDone},
        {saved::kBuyPlaneGuide, &User::isBuyPlaneGuideDone},
        {saved::kUpdateGuide,   &User::isUpdateGuideDone},
        {saved::kRebornGuide,   &User::isRebornGuideDone},
        {saved::kTipGuide,      &User::isTipGuideDone},
    };
    // clang-format on
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.flag);
        // All parts count as done except the one cleared next, so that is the part the run has to
        // play.
        beVeteran();
        set(part.flag, false);
        close();
        std::string ended;
        ASSERT_TRUE(killWhenReported(
            [this, &part](const Report& report) {
                watched = part.isDone;
                reportEnd = report;
                launchToHub();
                // This goal is never met: the run is meant to end inside step, and the limit on
                // turns stops it if the part does not end.
                playUntil([] { return false; });
            },
            ended));
        EXPECT_TRUE(flagOnDisk(part.flag));
    }
}

INSTANTIATE_TEST_SUITE_P(DesignHeight, TutorialKilled, testing::Values(960));

}  // namespace
