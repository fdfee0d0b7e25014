/*
 * Checks that toasts hide nothing in use, first by the placing function alone and then in the
 * running game. A table gives placeToasts rectangles in use and the expected place. The Toasts
 * fixture then plays the game, hands each toast it asks for to the desktop host, and compares the
 * boxes of the toasts showing with those of named nodes. The game tests run at two design heights.
 */
#include "host/desktop/Notices.h"

#include "engine/base/Placement.h"
#include "scene/PlaneUpdateLayer.h"
#include "support/FromHubTest.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

TEST(ToastPlace, IsTheLowestNearestTheMiddleThatHidesNothingElseTheOneThatHidesFewest) {
    const Rect screen{{0, 0}, {640, 960}};
    const Vec2 stack{200, 50};
    struct Case {
        const char* what;
        std::vector<Rect> inUse;
        Vec2 expected;
    };
    // A toast of 200 centred on 640 lies at x (640 - 200) / 2 = 220, and 4 above the foot if
    // nothing is there. Room means 8: above a row of 128 it is at 136, left of a button at 272 it
    // is at 272 - 8 - 200 = 64, and right of it at 368 + 8 = 376. The gap from 300 to 352 holds
    // the 50 without that room. In the last case only one rectangle covers the band from 500 to
    // 800, so 500 is the lowest place that hides just one.
    const Case cases[] = {
        {"nothing in use: at the foot, in the middle", {}, {220, 4}},
        {"above a row of buttons along the foot, with room about them", {{{0, 0}, {640, 128}}}, {220, 136}},
        {"aside, the left first, of a button in the middle", {{{272, 0}, {96, 60}}}, {64, 4}},
        {"the right where the left is taken", {{{272, 0}, {96, 60}}, {{0, 0}, {272, 40}}}, {376, 4}},
        {"between two texts, where it fits but has no room about it",
         {{{0, 0}, {640, 300}}, {{0, 352}, {640, 608}}},
         {220, 300}},
        {"where everything is in use, over the fewest",
         {{{0, 0}, {640, 960}}, {{0, 0}, {640, 500}}, {{0, 800}, {640, 160}}},
         {220, 500}},
    };
    for (const auto& [what, inUse, expected] : cases) {
        const Rect place = placeToasts(stack, screen, inUse);
        EXPECT_EQ(place.origin, expected) << what;
        EXPECT_EQ(place.size, stack) << what;
    }
    // Nothing can make this fit, yet the place is still the foot and the middle, with no negative
    // y.
    EXPECT_EQ(placeToasts({200, 2000}, screen, {}).origin, Vec2(220, 4)) << "taller than the screen";
}

// The game played as in the window, where the desktop host shows its toasts a step after it asks.
class Toasts : public GameTest, public testing::WithParamInterface<float> {
protected:
    Toasts() : GameTest(GetParam()) {}

    // Runs after the game's own step and passes on each recorded call once. The index carries over
    // from step to step, so it holds only as long as calls grows at its end.
    void step() override {
        GameTest::step();
        for (; _callsSeen < calls.size(); ++_callsSeen) {
            if (calls[_callsSeen].method == "showToast") {
                showToast(std::get<std::string>(calls[_callsSeen].arguments.at(0)));
            }
        }
    }

    static Rect box(const Node& node) { return transformedBox(node.getWorldTransform(), node.getContentRect()); }

    // Empty when the overlay has no list of toasts yet, which expectToastsClearOf then reports as
    // too few.
    static std::vector<Rect> toastBoxes() {
        std::vector<Rect> boxes;
        if (const Node* list = director().overlay().getChildByName("toasts")) {
            for (const RefPtr<Node>& toast : list->getChildren()) boxes.push_back(box(*toast));
        }
        return boxes;
    }

    // Every toast showing, of at least `count`, lies clear of each of the nodes.
    static void expectToastsClearOf(std::size_t count, const std::vector<const Node*>& nodes) {
        const std::vector<Rect> toasts = toastBoxes();
        // Without a least number the check would pass when no toast shows at all.
        ASSERT_GE(toasts.size(), count);
        for (const Rect& toast : toasts) {
            for (const Node* node : nodes) {
                // A name that is not found gives null. That fails here, and is not skipped as if
                // the node were clear.
                ASSERT_TRUE(node);
                EXPECT_FALSE(toast.overlaps(box(*node))) << "a toast at y " << toast.origin.y << " hides "
                                                         << node->getName() << " at y " << box(*node).origin.y;
            }
        }
    }

private:
    std::size_t _callsSeen = 0;
};

TEST_P(Toasts, LeaveTheTutorialsSpeechInView) {
    launchToHub();
    tap("btn_get");  // the first day's reward comes before the lesson
    wait(1.2);
    tap("pop_btn_ok");
    ASSERT_TRUE(until("rich_text", 3));
    wait(1);
    tap("rich_text");
    ASSERT_TRUE(until("btn_gift", 2));
    tap("btn_gift");  // the welcome pack: the player becomes a VIP, and the pack is delivered
    ASSERT_TRUE(until("rich_text", 2));
    wait(0.5);
    // The two toasts expected are those of the VIP and of the pack; both must be showing at the
    // same moment.
    expectToastsClearOf(2, {find("bg"), find("touxiang")});
}

TEST_P(Toasts, LeaveTheSkillsAndTheHubsButtonsInView) {
    beVeteran();
    give(item::kGold, 20000);
    launchToHub();
    tap("btn_skill");
    wait(1.2);
    const Node* skills = find<PlaneUpdateLayer>();
    ASSERT_TRUE(skills);
    tap(centreOf(*find("item_6")->child("btn_buy_gold")));
    wait(0.5);
    std::vector<const Node*> inUse{find("pop_update_btn_back"), find("label_gold")};
    // All six rows are in use, not just the one whose button was tapped, so the toast has to find
    // a place off the whole list.
    for (int row = 1; row <= 6; ++row) inUse.push_back(find("item_" + std::to_string(row)));
    expectToastsClearOf(1, inUse);

    tap("pop_update_btn_back");
    wait(4);  // the earlier toast has gone
    tap("btn_right");
    wait(1.2);
    tap("btn_mode_2");  // with a plane that is not owned: a long toast that says so
    wait(0.5);
    expectToastsClearOf(1, {find("btn_setting"), find("btn_mission"), find("btn_buy"), find("btn_mode_1"),
                            find("btn_skill"), find("btn_mode_2")});
}

TEST_P(Toasts, TwoAtOnceLeaveTheHubsCountsInView) {
    beVeteran();
    launchToHub();
    tap(centreOf(*find("label_goldcount")->getParent()->child("btn_more")));  // a gold pack: a VIP, and delivered
    wait(0.5);
    expectToastsClearOf(2, {find("label_goldcount"), find("label_experience"), find("bar_experience")});
}

TEST_P(Toasts, MakeWayForAPopupThatOpensBeneathThem) {
    beVeteran();
    launchToHub();
    tap("btn_right");
    wait(1.2);
    tap("btn_mode_2");  // the long toast that the plane is not owned
    // Short enough for the toast to be still up when the popup opens. It was placed with only the
    // hub in view, so it can be clear of the popup 1.2 seconds later only by having moved.
    wait(0.2);
    tap("btn_mission");
    wait(1.2);
    expectToastsClearOf(1, {find("mission_bg"), find("btn_close")});
}

TEST_P(Toasts, LeaveTheWordsOverALuckyDrawsPrizesInView) {
    beVeteran();
    give(item::kGold, 20000);
    launchToHub();
    tap("btn_luckydraw");
    wait(1.2);
    tap("btn_draw_ten");  // a plane among the prizes, and a toast that it is delivered
    ASSERT_TRUE(until("LuckyDrawPopLayer", 2));
    wait(1.5);
    // Stays null if no child shows that frame, and expectToastsClearOf then fails. The sprite is
    // picked out by its picture; the last match counts.
    const Node* won = nullptr;
    for (const RefPtr<Node>& child : find("LuckyDrawPopLayer")->getChildren()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (sprite && showsFrame(sprite->getPicture(), "text_gxnhd.png")) won = sprite;
    }
    expectToastsClearOf(1, {won});
}

// Each game test runs once at the height of 960 and once at 1386, as the room left for a toast
// differs between them.
INSTANTIATE_TEST_SUITE_P(DesignHeights, Toasts, testing::Values(960.f, 1386.f));

}  // namespace
