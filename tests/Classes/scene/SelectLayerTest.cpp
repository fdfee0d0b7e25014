/*
 * Plays the stage map through taps, drags, flings and scene changes, and checks what it shows,
 * sells, charges and keeps in memory. Tests write a save, open the map from the hub with openMap,
 * then read back node positions, board texts, store balances and texture counters. Layout and
 * picture loading run at two screen heights through StageMapAtHeight, while the stamina and popup
 * tests run once on the plain fixture. Save data and the running scene are shared state, so a loop
 * that opens the map again with another save either closes it first or launches to the hub anew.
 */
#include "scene/SelectLayer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "data/UserDataManager.h"
#include "engine/render/TextureCache.h"
#include "scene/MainLayer.h"
#include "support/FromHubTest.h"

using namespace engine;

namespace {

class StageMapTest : public FromHubTest {
protected:
    using FromHubTest::FromHubTest;

    // The save has to be written before the launch, so that the map opens on the wanted progress:
    // passed 0 makes 1-1 the next stage. The assertion returns from this helper alone, so a test
    // carries on after a failed opening.
    void openMap(int passed) {
        set(saved::kPassId, passed);
        set(saved::kPopUnlock, true);
        launchToHub();
        tapAndSettle("btn_mode_2");
        ASSERT_TRUE(find<SelectLayer>());
    }

    // A tag match is not enough, since another node may carry the same number; the lock child
    // tells a stage apart. Throws when the stage is not among the visible nodes, so callers need
    // no null check.
    static Node* stage(int number) {
        for (Node* node : visibleNodes()) {
            if (node->getTag() == number && node->getChildByName("img_lock")) return node;
        }
        throw std::out_of_range("no such stage");
    }

    // The chapters' sceneries, from the first, which lie beneath the pages.
    static std::vector<Sprite*> sceneries() {
        std::vector<Sprite*> found;
        for (Node* child : find("scroll_view")->getChildren()) {
            // The negative z order is what marks a scenery among the scrolled children, and it is
            // also what justifies the unchecked cast.
            if (child->getZOrder() < 0) found.push_back(static_cast<Sprite*>(child));
        }
        return found;
    }
    // A sprite can keep its picture while the texture behind it has been set aside, so both are
    // looked at.
    static bool isHeld(const Sprite* scenery) {
        const Picture& picture = scenery->getPicture();
        return picture && !picture.texture->isSetAside();
    }

    static std::vector<std::string> board() { return {shown("text_lv"), shown("text_tili"), shown("text_reward")}; }
    // Points first, then the seconds of the countdown, as they stand in the save and not as the
    // board shows them.
    static std::pair<int, int> savedStamina() { return {setting(saved::kPhysical), setting(saved::kPhysicalTime)}; }

    // As a battle does: another scene runs above the map, and records a win.
    void returnAfterWinning(int number) {
        // The step lets the other scene run before the win is recorded, so that the map learns of
        // it on its return. The wait leaves time for the next stage to be selected.
        director().pushScene(Scene::create());
        step();
        UserDataManager::sharedUserDataManager()->setPassId(number);
        director().popScene();
        wait(0.6);
    }
};

class StageMapAtHeight : public StageMapTest, public testing::WithParamInterface<float> {
protected:
    // The parameter is the screen height, handed on to the fixture that sets up the window.
    StageMapAtHeight() : StageMapTest(GetParam()) {}
};

TEST_P(StageMapAtHeight, EachWinSelectsTheNextStageWhereItCanBeTapped) {
    openMap(0);
    EXPECT_THAT(centreOf(*find("btn_start")), IsAt(320, 65));
    for (int passed = 0; passed < 48; ++passed) {
        SCOPED_TRACE(passed);
        const Node* next = stage(passed + 1);
        // Four stages make a chapter and the fourth is the boss: passed 7 gives label 2-4, a
        // reward of 200 and a marker at full scale, while passed 8 gives 3-1, 100 and 0.6.
        const bool boss = passed % 4 == 3;
        const std::string label = std::to_string(passed / 4 + 1) + "-" + std::to_string(passed % 4 + 1);
        EXPECT_THAT(board(), testing::ElementsAre(label, "2", boss ? "200" : "100"));
        EXPECT_EQ(shown(next->child("text_stage")), label);
        EXPECT_FALSE(next->child("img_lock")->isVisible());
        EXPECT_EQ(next->getColor(), kWhite);

        const Vec2 at = centreOf(*next);
        EXPECT_THAT(centreOf(*find("marker")), IsAt(at.x - 3, at.y));
        EXPECT_FLOAT_EQ(find("marker")->getScale(), boss ? 1 : 0.6f);
        // The stage's centre must lie 60 clear of both bars to be tapped: above 188, and on a
        // screen 960 high below 715.
        EXPECT_GT(at.y, 128 + 60) << "behind the buttons";
        EXPECT_LT(at.y, GetParam() - 185 - 60) << "behind the board";
        if (passed > 0) {
            EXPECT_GT(centreOf(*stage(passed)).y, 128 + 60) << "the stage just won, behind the buttons";
        }
        // The pointer taken before the win is used again after it, so this also relies on the map
        // keeping its stage nodes while another scene runs above.
        returnAfterWinning(passed + 1);
        EXPECT_TRUE(next->child("img_cleared")->isVisible());
    }
    // With all 48 won there is no next stage: the last one stays selected, and as a cleared stage
    // it shows no reward.
    EXPECT_THAT(board(), testing::ElementsAre("12-4", "2", "0"));
    EXPECT_FALSE(find("Storylayer")) << "the map's own selection started a stage";
}

TEST_P(StageMapAtHeight, TheSkyCoversTheScreenFromEndToEndOfTheRoute) {
    openMap(0);
    // The sky is two pieces, the first child above the second. They must meet without a gap, reach
    // below the foot and past the top of the screen. Returns the height of the seam, which serves
    // to measure how far the sky has moved.
    const auto expectCovered = [] {
        const auto& children = find<SelectLayer>()->getChildren();
        const Rect upper = children[0]->getBoundingBox(), lower = children[1]->getBoundingBox();
        EXPECT_LE(lower.origin.y, 0);
        EXPECT_NEAR(lower.end().y, upper.origin.y, 0.01);
        EXPECT_GE(upper.end().y, GetParam());
        return upper.origin.y;
    };
    const float skyAtStart = expectCovered(), routeAtStart = centreOf(*stage(1)).y;
    // Each drag pulls the map down by 500, which together with the momentum is meant to bring the
    // last stage into view; the check on stage 48 confirms that the end was reached.
    for (int i = 0; i < 16; ++i) drag({60, 700}, {60, 200});
    wait(3);
    EXPECT_LT(centreOf(*stage(48)).y, GetParam());
    // The sky follows the route at an eighth of its speed: if stage 1 has sunk by 800, the seam
    // has sunk by 100.
    EXPECT_NEAR(expectCovered() - skyAtStart, (centreOf(*stage(1)).y - routeAtStart) / 8, 0.1);
}

TEST_P(StageMapAtHeight, TheTycoonIconOpensItsPackFromEveryPartOfIt) {
    // From the icon's centre.
    for (const auto& [up, opens] : {std::pair{45.f, true}, {-45.f, true}, {65.f, false}, {-65.f, false}}) {
        SCOPED_TRACE(up);
        openMap(0);
        const int packs = store::balance(item::kTycoonPack);
        tap({550, GetParam() - 110 + up});
        wait(0.5);
        EXPECT_EQ(store::balance(item::kTycoonPack), packs + (opens ? 1 : 0));
        close();
    }
}

// The map opens at either end holding the sceneries there and not the rest. As the player flings from end to end and
// back, each scenery is read ahead on other threads, so that every one in view is there to be drawn and no step waits
// for a picture; those far behind make way.
TEST_P(StageMapAtHeight, HoldsOnlyTheSceneryNearItsViewAndHasItReadyAheadOfAFling) {
    const float height = GetParam();
    // The far end comes first, so that the map left open for the flings below stands at the start
    // of the route.
    for (const int passed : {47, 0}) {
        SCOPED_TRACE(passed);
        openMap(passed);
        const auto chapters = sceneries();
        ASSERT_EQ(chapters.size(), 12u);
        EXPECT_TRUE(isHeld(chapters[passed / 4]));
        EXPECT_LE(std::ranges::count_if(chapters, isHeld), 5);
        if (passed == 47) close();
    }

    const auto chapters = sceneries();
    const float reach = chapters.front()->getContentSize().y / 2;
    // The counters are read once the map is open, so that only pictures loaded during the flings
    // count against them.
    const int waited = textures().stats().decodesWaitedFor, late = textures().stats().lateReadBacks;
    long mostHeld = 0;
    // Runs one touch or step, then checks the sceneries at once, so that a picture missing for a
    // single frame is caught. A scenery is in view when its centre is nearer to the middle of the
    // screen than half the screen plus half its own height.
    const auto paced = [&](const std::function<void()>& touchOrStep) {
        touchOrStep();
        for (int chapter = 1; chapter <= 12; ++chapter) {
            const Sprite* scenery = chapters[chapter - 1];
            if (std::abs(centreOf(*scenery).y - height / 2) < height / 2 + reach) {
                EXPECT_TRUE(isHeld(scenery)) << "chapter " << chapter << " is in view";
            }
        }
        mostHeld = std::max(mostHeld, std::ranges::count_if(chapters, isHeld));
    };
    for (const float way : {1.f, -1.f}) {  // up the route, then down
        for (int fling = 0; fling < 5; ++fling) {
            // Going up the route the finger starts 250 above the middle and moves down 450 in
            // three parts; going down it is mirrored. At height 960 that is from 730 to 280, then
            // from 230 to 680.
            const Vec2 from{60, height / 2 + 250 * way};
            paced([&] { down(from); });
            for (int move = 1; move <= 3; ++move) paced([&] { this->move(from - Vec2(0, 150 * move * way)); });
            paced([&] { up(from - Vec2(0, 450 * way)); });
            for (int coast = 0; coast < 40; ++coast) paced([&] { step(); });
        }
        // Without this the checks above could pass on a map that hardly moved. The last chapter,
        // or the first on the way back, must have its centre on the screen.
        EXPECT_LT(std::abs(centreOf(*chapters[way > 0 ? 11 : 0]).y - height / 2), height / 2) << "at the far end";
    }
    EXPECT_EQ(textures().stats().decodesWaitedFor, waited);
    EXPECT_EQ(textures().stats().lateReadBacks, late);
    EXPECT_LE(mostHeld, 7);
    screenshot();
    // Compared again after the screenshot, since taking one must not bring about a late read-back
    // either.
    EXPECT_EQ(textures().stats().lateReadBacks, late);
}

// The map opens a few steps after the stages button is released, once what it shows first has been decoded on other
// threads, and the hub comes back once what it showed has been read back: no step waits for a picture either way, the
// first time or after, and touches meanwhile start nothing.
TEST_P(StageMapAtHeight, OpensAndClosesWithoutAStepThatWaitsForAPicture) {
    const auto paced = [](const std::function<void()>& touchOrStep) { touchOrStep(); };
    const auto pacedTap = [&](Vec2 point) {
        paced([&] { down(point); });
        paced([&] { up(point); });
    };
    // Gives the change at most 60 steps and looks before each one, and once more after the last,
    // so a change made by the final step still counts.
    const auto pacedUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 60; ++frame) {
            if (done()) return true;
            paced([this] { step(); });
        }
        return done();
    };
    for (const int passed : {0, 21, 47}) {
        SCOPED_TRACE(passed);
        set(saved::kPassId, passed);
        set(saved::kPopUnlock, true);
        launchToHub();
        // Counted from the hub, so that opening and closing the map both fall under the check.
        const int waited = textures().stats().decodesWaitedFor, late = textures().stats().lateReadBacks;
        const auto stamina = savedStamina();
        // The second round opens the map again within the same launch, when its pictures have
        // already been loaded and released once.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const Node *stages = find("btn_mode_2"), *skills = find("btn_skill");
            ASSERT_TRUE(stages && skills);
            pacedTap(centreOf(*stages));
            // Follows the stages button straight away, while the map is still being prepared. The
            // skills popup must not turn up later, which is checked once the hub is back.
            pacedTap(centreOf(*skills));
            ASSERT_TRUE(pacedUntil([] { return find<SelectLayer>() != nullptr; }));
            for (int frame = 0; frame < 30; ++frame) paced([this] { step(); });
            screenshot();
            EXPECT_TRUE(isHeld(sceneries()[std::min(passed, 47) / 4]));

            const Node *back = find("btn_back"), *start = find("btn_start");
            ASSERT_TRUE(back && start);
            // Taken before the back button is tapped, because the start button may be gone by the
            // time its place is tapped.
            const Vec2 startAt = centreOf(*start);
            pacedTap(centreOf(*back));
            pacedTap(startAt);
            ASSERT_TRUE(pacedUntil([] { return MainLayer::running() && !find<SelectLayer>(); }));
            for (int frame = 0; frame < 30; ++frame) paced([this] { step(); });
            screenshot();
            EXPECT_FALSE(find("PlaneUpdateLayer")) << "tapped as the map was opening";
        }
        EXPECT_EQ(savedStamina(), stamina) << "the start was tapped as the map was closing";
        EXPECT_EQ(textures().stats().decodesWaitedFor, waited);
        EXPECT_EQ(textures().stats().lateReadBacks, late);
        close();
    }
}

// The stages' plates and the chapters' titles scroll beneath the board along the top and the buttons along the
// foot. Wherever the map stands, each one that shows is clear of both, or lies wholly behind one of them.
TEST_P(StageMapAtHeight, ShowsEveryTitleAndPlateWhollyOrBehindABar) {
    // Boxes are compared in world coordinates, since captions and bars hang from different parents
    // and the captions scroll.
    const auto box = [](const Node& node) { return transformedBox(node.getWorldTransform(), node.getContentRect()); };
    const auto expectNoneCut = [&](const std::string& moment) {
        SCOPED_TRACE(moment);
        // The space between the bars runs from the upper edge of the buttons' panel to the lower
        // edge of the board.
        const float foot = box(*find("btn_start")->getParent()).end().y;
        const float top = box(*find("text_lv")->getParent()).origin.y;
        std::vector<std::pair<std::string, Rect>> captions;
        for (Node* node : visibleNodes()) {
            if (node->getDisplayedOpacity() == 0) continue;
            const std::string& name = node->getName();
            if (name == "select_name_l" || name == "select_name_r") captions.emplace_back(name, box(*node));
            // The number's own box stands in if no plate is found. A plate is a visible sibling
            // that holds the number's centre and is narrower than 200, which keeps out wider parts
            // of the stage.
            if (name != "text_stage") continue;
            // A stage's number is read with the plate that it is written on.
            Rect plate = box(*node);
            for (const RefPtr<Node>& part : node->getParent()->getChildren()) {
                if (part->isVisible() && part.get() != node && box(*part).contains(box(*node).centre()) &&
                    box(*part).size.x < 200) {
                    plate = box(*part);
                }
            }
            captions.emplace_back(shown(node), plate);
        }
        int shownWhole = 0;
        for (const auto& [caption, at] : captions) {
            const bool clear = at.origin.y >= foot && at.end().y <= top;
            const bool behind = at.end().y <= foot || at.origin.y >= top;
            EXPECT_TRUE(clear || behind) << caption << " from y " << at.origin.y << " to " << at.end().y
                                         << ", between the bars from " << foot << " to " << top;
            shownWhole += clear;
        }
        // Guards against an empty pass: with no captions found, or all of them behind the bars,
        // the loop above would have nothing to object to.
        EXPECT_GE(shownWhole, 2) << "hardly anything in view";
    };
    // Covers both ends, stages within and at the close of a chapter, and 48, where no stage is
    // left to win.
    for (const int passed : {0, 2, 5, 13, 30, 44, 47, 48}) {
        openMap(passed);
        expectNoneCut("opening after " + std::to_string(passed));
        if (passed == 2) {
            returnAfterWinning(3);
            expectNoneCut("after winning 1-3");
        }
        if (passed == 0) {
            for (int i = 0; i < 16; ++i) drag({60, 700}, {60, 200});
            wait(3);
            expectNoneCut("at the top");
            // Dragging the other way, 750 in all, leaves the map resting somewhere other than at
            // its end.
            for (int i = 0; i < 3; ++i) drag({60, 300}, {60, 550});
            wait(3);
            expectNoneCut("a little way down from the top");
        }
        close();
    }
}

INSTANTIATE_TEST_SUITE_P(, StageMapAtHeight, testing::Values(960, 1386));

TEST_F(StageMapTest, ALockedStageIsIgnoredAndASecondTapStartsAClearedOne) {
    openMap(1);
    // With one stage won, 1-2 is next and 1-3 is locked, so the board must stay on 1-2.
    tapAndSettle(stage(3));
    EXPECT_THAT(board(), testing::ElementsAre("1-2", "2", "100"));
    tapAndSettle(stage(1));
    EXPECT_THAT(board(), testing::ElementsAre("1-1", "2", "0"));
    EXPECT_FALSE(find("Storylayer"));

    tapAndSettle(stage(1));
    EXPECT_TRUE(find("Storylayer"));
    // The start costs the 2 points shown on the board, and the countdown to the next point begins
    // at 300 seconds.
    EXPECT_EQ(savedStamina(), std::pair(8, 300));

    // Calls the handler directly, as a second release would, while the intro is already open.
    // Nothing more may be paid.
    find<SelectLayer>()->touchStartButton(nullptr, TouchEventType::Ended);
    EXPECT_EQ(savedStamina(), std::pair(8, 300)) << "paid for an intro that did not open";
}

TEST_F(StageMapTest, StaminaEarnedOnTheMapPaysForAStage) {
    struct Case {
        int points, countdown, secondsAway, pointsLeft, countdownLeft;
    };
    // The second earns more than a full store holds, which then starts counting again from the payment.
    for (const auto& [points, countdown, secondsAway, pointsLeft, countdownLeft] :
         {Case{1, 200, 250, 0, 250}, Case{9, 100, 1000, 8, 300}}) {
        SCOPED_TRACE(points);
        openMap(0);
        auto* record = UserDataManager::sharedUserDataManager();
        record->setPhysical(points);
        record->setPhysicalTime(countdown);
        moveClock(std::chrono::seconds(secondsAway));
        tapAndSettle("btn_start");
        EXPECT_TRUE(find("Storylayer"));
        EXPECT_EQ(savedStamina().first, pointsLeft);
        // The clock runs on during the tap, hence the leeway of two seconds.
        EXPECT_NEAR(savedStamina().second, countdownLeft, 2);
        close();
    }
}

TEST_F(StageMapTest, TooLittleStaminaBringsThePackInPlaceOfTheStage) {
    openMap(0);
    // One point short of the price, with the countdown too far off to earn the missing one during
    // the test.
    UserDataManager::sharedUserDataManager()->setPhysical(1);
    UserDataManager::sharedUserDataManager()->setPhysicalTime(200);
    tapAndSettle("btn_start");
    EXPECT_FALSE(find("Storylayer"));
    EXPECT_EQ(store::balance(item::kUnlimitedStamina), 1);

    tapAndSettle("btn_start");
    EXPECT_TRUE(find("Storylayer"));
    // The points stood at 1 before the pack, so the 8 left after paying show that it raised them
    // as well.
    EXPECT_EQ(savedStamina(), std::pair(8, -2));
}

TEST_F(StageMapTest, OffersThePackAndTheSkillsAndLeadsBack) {
    openMap(0);
    const int before = gold();
    tapAndSettle("btn_skill");
    // Falls on the pack's icon beneath the open popup, which has to swallow the tap.
    tap({550, 830});
    wait(0.5);
    EXPECT_EQ(store::balance(item::kTycoonPack), 0) << "through the popup";
    tapAndSettle("pop_update_btn_back");
    EXPECT_FALSE(find("PlaneUpdateLayer"));

    tapAndSettle("GiftIcon");
    EXPECT_EQ(gold(), before + 5000);
    tapAndSettle("btn_back");
    EXPECT_TRUE(find("MainLayer"));
}

}  // namespace
