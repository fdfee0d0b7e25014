/*
 * Walks through the game from the title to the first lessons and checks at each stop that a toast
 * covers no text, control or plane. One long test does the walking with taps and waits;
 * expectClear does the checking, by raising a toast, gathering the boxes of what is in use and
 * comparing them. Each part of the walk launches the game, plays to its screens and closes it
 * again, so the saved values a part needs are set before its launch.
 */
#include <functional>

#include "battle/Player.h"
#include "data/SavedKeys.h"
#include "engine/Ui.h"
#include "engine/base/Placement.h"
#include "host/desktop/Notices.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

Rect boxOf(const Node& node) {
    return transformedBox(node.getWorldTransform(), node.getContentRect());
}

// Words are judged first: an empty text hides nothing worth reading and does not count. Other
// nodes count if they can be tapped, or are the plane.
bool isReadOrTouched(const Node& node) {
    if (const auto* words = dynamic_cast<const TextSource*>(&node)) return !words->getText().empty();
    return dynamic_cast<const Button*>(&node) || dynamic_cast<const MenuItem*>(&node) ||
           dynamic_cast<const CheckBox*>(&node) || dynamic_cast<const Player*>(&node);
}

// Every screen and moment that the contact sheets show, at both heights. At each the message that it may raise is
// raised, and it must hide no text or control that shows and is not put out of use by a popup over it, nor the plane.
class ToastsOverEveryScreen : public GameTest, public testing::WithParamInterface<float> {
protected:
    ToastsOverEveryScreen() : GameTest(GetParam()) {}

    // With no message, those raised before must have made way for what shows now.
    void expectClear(const std::string& moment, const std::string& message = "Delivered. It's all yours!") {
        SCOPED_TRACE(moment);
        if (!message.empty()) showToast(message);
        // The list must exist by now. A call with an empty message therefore needs a toast to have
        // been raised earlier.
        Node& list = *director().overlay().getChildByName("toasts");
        const Rect screen{{0, 0}, visibleSize()};
        std::vector<std::pair<std::string, Rect>> shown;
        for (Node* node : visibleNodes()) {
            // Relies on visibleNodes giving the nodes from back to front. When one that hides what
            // is beneath it comes up, all that was gathered before is out of use and is forgotten;
            // what follows lies on top and counts. One that is fully transparent hides nothing.
            if (node->getUse() == Node::Use::HidesBeneath && node->getDisplayedOpacity() > 0) shown.clear();
            if (node->getDisplayedOpacity() == 0 || !isReadOrTouched(*node)) continue;
            // The plane is measured by its use box and not by its content box like the rest. Boxes
            // off the screen or without any area are passed over.
            const Rect box = dynamic_cast<const Player*>(node) ? node->getUseBox() : boxOf(*node);
            if (!intersects(box, screen) || box.size.x <= 0 || box.size.y <= 0) continue;
            const auto* words = dynamic_cast<const TextSource*>(node);
            shown.emplace_back(classOf(*node) + " " + node->getName() + (words ? " \"" + words->getText() + "\"" : ""),
                               box);
        }
        // Counts the checks made, so that the end of the test can tell if stops were lost on the
        // way.
        ++moments;
        for (const RefPtr<Node>& toast : list.getChildren()) {
            const Rect at = boxOf(*toast);
            for (const auto& [what, box] : shown) {
                EXPECT_FALSE(intersects(at, box))
                    << "\"" << toast->getName() << "\" at " << at.origin.x << ", " << at.origin.y << " hides " << what
                    << " at " << box.origin.x << ", " << box.origin.y << " to " << box.end().x << ", " << box.end().y;
            }
        }
        // The next stop starts with no toasts, so each message is placed by itself. With an empty
        // message they stay, as that call only looks at those already there.
        if (!message.empty()) list.removeAllChildren();
    }

    void veteran(int gold = 24680) {
        beVeteran();
        give(item::kGold, gold);
    }
    // Opens, checks and closes one popup. The opener and the closer are node names, and settle is
    // the time allowed for the popup to come to rest before the check.
    void popup(std::string_view opener, const std::string& moment, std::string_view closer, double settle = 1.2,
               const std::string& message = "Delivered. It's all yours!") {
        tap(opener);
        wait(settle);
        expectClear(moment, message);
        tap(closer);
        wait(1);
    }
    void untilFighting(double seconds) {
        // A failure here leaves only this helper, so the test itself goes on to its next stop.
        ASSERT_TRUE(until("StartCountDownLayer", 10));
        setPilot(true);
        wait(seconds);
    }

    int moments = 0;
};

TEST_P(ToastsOverEveryScreen, HideNothingThatIsReadOrTouched) {
    // The title.
    set(saved::kFirstPlay, false);
    launch();
    wait(8);
    expectClear("title");
    close();

    // The hub and its popups.
    veteran();
    // Two planes are owned, so two steps to the right reach one that is not. The two steps to the
    // left afterwards return to the start, as the popups that follow are opened from there.
    give(item::kPlane2, 1);
    launchToHub();
    expectClear("hub");
    tap("btn_right");
    wait(1);
    tap("btn_right");
    wait(1.2);
    expectClear("carousel, a plane not owned");
    tap("btn_left");
    wait(1.2);
    tap("btn_left");
    wait(1.2);
    popup("btn_setting", "settings", "btn_close");
    popup("btn_mission", "missions", "btn_close");
    popup("btn_skill", "skill upgrade", "pop_update_btn_back", 1.2, "Skill upgraded!");
    tap("btn_luckydraw");
    wait(1.2);
    expectClear("lucky draw");
    tap("btn_draw_one");
    wait(1);
    expectClear("lucky draw, spinning");
    wait(6);
    expectClear("lucky draw, prize");
    tap("LuckyDrawPopLayer");
    wait(1);
    tap("btn_draw_ten");
    // Ten draws take a varying time to show their prizes, so this waits for the layer, for up to
    // 20 seconds, and not for a fixed time.
    ASSERT_TRUE(until("LuckyDrawPopLayer", 20));
    wait(1.5);
    expectClear("lucky draw, ten prizes");
    tap("LuckyDrawPopLayer");
    wait(1);
    tap("btn_back");
    wait(1);
    popup("btn_vip", "VIP", "offer_close", 0.6);
    tap("btn_buy");
    expectClear("purchase layer");
    // The check just before removed its own toast. This one is raised over the purchase and left
    // alone for a second while the screen changes; the empty message then checks that it made way.
    showToast("Delivered. It's all yours!");
    wait(1);
    expectClear("upgraded, with the toast raised over the purchase", "");
    close();

    // The daily reward and the welcome back.
    veteran();
    set(saved::kRewardDay, 0);
    launchToHub();
    expectClear("daily reward");
    tap("btn_get");
    wait(1.2);
    expectClear("daily reward, claimed");
    tap("pop_btn_ok");
    wait(1);
    close();
    // Launches again on what the last part saved, with only the clock changed. The part after this
    // one sets the clock again, so that it does not inherit this time.
    setClock("2027-03-02T19:00:00");
    launch();
    wait(5.6);
    tap({320, 480});
    wait(2.5);
    tap("btn_get");
    wait(1.2);
    tap("pop_btn_ok");
    wait(1.2);
    expectClear("welcome back");
    close();

    // The stage map, its story and a battle from its count-down to its summary.
    setClock("2027-03-01T10:00:00");
    veteran();
    set(saved::kPassId, 5);
    give(item::kReviveCount, 9);
    launchToHub();
    tap("btn_mode_2");
    wait(2);
    expectClear("stage map");
    popup("btn_skill", "stage map, skills", "pop_update_btn_back", 1.2, "Skill upgraded!");
    tap("btn_start");
    wait(1.5);
    expectClear("story");
    // The story is tapped on, line by line, for at most 8 rounds of half a second, and the loop
    // ends early once the count-down is there. The check after it fails if the count-down never
    // comes.
    for (int line = 0; line < 8 && !find("StartCountDownLayer"); ++line) {
        if (find("Storylayer")) tap({320, 480});
        wait(0.5);
    }
    ASSERT_TRUE(until("StartCountDownLayer", 10));
    wait(0.3);
    expectClear("count-down and boosts");
    setPilot(true);
    wait(12);
    expectClear("a wave");
    tap({575, 50});
    wait(0.4);
    expectClear("shield");
    // The length of a battle is not fixed, so up to 300 seconds are allowed for the result to
    // appear.
    ASSERT_TRUE(until("ScoreLayer", 300));
    wait(0.5);
    expectClear("result");
    wait(2.5);
    expectClear("result, chests");
    tap({320, 495});
    wait(2.6);
    expectClear("chest opened");
    wait(6);
    expectClear("summary and advice");
    close();

    // A pause, a revive and a defeat.
    veteran();
    give(item::kReviveCount, 1);
    launchToHub();
    startStage(6);
    untilFighting(5);
    // With the pilot off, and no steering by the test, the battle is left to run until the
    // RebornLayer appears.
    setPilot(false);
    tap("btn_pause");
    wait(0.5);
    expectClear("pause");
    tap("pause_btn_go");
    wait(0.5);
    ASSERT_TRUE(until("RebornLayer", 200));
    wait(0.6);
    expectClear("revive");
    // Nothing is tapped on the RebornLayer: the time is let pass, and the ScoreLayer must follow
    // without an answer.
    wait(4.5);
    ASSERT_TRUE(until("ScoreLayer", 20));
    wait(1);
    expectClear("defeat");
    close();

    // The expedition.
    veteran();
    give("itemid_good_unlock_expedition_mode", 1);
    launchToHub();
    startExpedition(1);
    untilFighting(20);
    expectClear("expedition");
    close();

    // A new player's first lessons, after the first day's reward.
    setClock("2027-03-01T10:00:00");
    // Marks every lesson as not yet taken, since the parts before played as a veteran.
    for (const char* part : {saved::kStartGuide, saved::kItemGuide, saved::kUpdateGuide, saved::kBuyPlaneGuide,
                             saved::kRebornGuide, saved::kModeGuide, saved::kTipGuide}) {
        set(part, false);
    }
    set(saved::kRewardDay, 0);
    launchToHub();
    tap("btn_get");
    wait(1.2);
    tap("pop_btn_ok");
    ASSERT_TRUE(until("rich_text", 3));
    wait(1);
    expectClear("tutorial, the welcome");
    tap("rich_text");
    ASSERT_TRUE(until("btn_gift", 2));
    expectClear("tutorial, the welcome gift");
    tap("btn_gift");
    ASSERT_TRUE(until("rich_text", 2));
    wait(0.5);
    expectClear("tutorial, the gift delivered");
    // Thirty-three checks are made if every step succeeds. The bound lies a little lower, and
    // catches a walk that has lost a good part of its stops.
    EXPECT_GE(moments, 30);
}

// The whole walk is made twice, at the shortest and the tallest design height that the window
// tests allow.
INSTANTIATE_TEST_SUITE_P(DesignHeights, ToastsOverEveryScreen, testing::Values(960.f, 1386.f));

}  // namespace
