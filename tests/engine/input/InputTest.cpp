/*
 * Drives touches and keys through a scene and checks who hears them. Each listener adds its name,
 * a sign for the event and the finger to one shared string, so a single comparison covers both who
 * heard and in what order. The signs are v for began, > for moved, ^ for ended and x for
 * cancelled.
 */
#include <fmt/core.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class Touches : public EngineTest {
protected:
    Node* listener(Node* parent, int z, const std::string& name, bool claims, bool swallows) {
        const auto note = [this, name](const char* what) {
            // Copies `name` and `what`, since the handlers are called after listener() has
            // returned.
            return [=, this](const Touch& touch) { heard += fmt::format("{}{}{} ", name, what, touch.finger); };
        };
        Node* node = parent->addChild(Node::create(), z);
        node->listenToTouches(
            {[=](const Touch& touch) { return note("v")(touch), claims; }, note(">"), note("^"), note("x"), swallows});
        return node;
    }

    std::string heard;
};

// Drawn from the bottom up: hidden-beneath, d, b, a. Here a would swallow but does not claim, so
// the touch goes on and a hears no end; b claims without swallowing; d does both and stops it.
TEST_F(Touches, GoFromTheTopmostDrawnDownUntilSwallowed) {
    listener(scene, -5, "hidden-beneath", true, true);
    Node* b = listener(scene, 1, "b", true, false);
    listener(b, -1, "d", true, true);
    listener(b, 0, "a", false, true);
    tap({1, 1});
    EXPECT_EQ(heard, "av0 bv0 dv0 b^0 d^0 ");
}

TEST_F(Touches, MovesAreMergedToOneAFingerAStep) {
    std::vector<std::pair<int, float>> moves;
    scene->listenToTouches({.moved = [&](const Touch& touch) { moves.emplace_back(touch.finger, touch.delta().x); }});
    down({0, 0}, 0);
    down({100, 0}, 1);
    // No step runs inside the loop, so three moves of 10 a finger arrive as one of 30, and the
    // second step adds nothing.
    for (const float x : {10, 20, 30}) {
        director().input().touchMove(0, {x, 0});
        director().input().touchMove(1, {100 - x, 0});
    }
    steps(2);
    EXPECT_THAT(moves, testing::ElementsAre(std::pair(0, 30), std::pair(1, -30)));
}

TEST_F(Touches, APausedListenerHearsNothingButThatItsFingerIsGone) {
    Node* node = listener(scene, 0, "a", true, true);
    down({1, 1});
    node->pause();
    move({5, 5});
    up({5, 5});
    tap({1, 1});
    EXPECT_EQ(heard, "av0 ax0 ");
}

// The remover was added last and hears first. It does not swallow, so the touch would still reach
// `a` had that not just been removed.
TEST_F(Touches, AListenerMayRemoveItselfAndOthers) {
    listener(scene, 0, "a", true, true);
    scene->addChild(Node::create())
        ->listenToTouches({.began = [&](const Touch&) { return scene->removeAllChildren(), true; },
                           .ended = [](const Touch&) { FAIL(); },
                           .swallows = false});
    tap({1, 1});
    EXPECT_EQ(heard, "");
}

TEST_F(Touches, KeysReachOnlyTheRunningScene) {
    int presses = 0;
    scene->listenToKeys([&](Key) { ++presses; });
    back();
    // The pushed scene takes the second key press, so the count stays at 1.
    director().pushScene(Scene::create());
    back();
    EXPECT_EQ(presses, 1);
}

}  // namespace
