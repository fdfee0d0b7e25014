/*
 * Checks everything that runs on the engine's fixed step of 1/60 second: timers, the pacer that
 * turns frame times into steps, actions on nodes, and notifications. The fixture hangs a node in
 * the scene and numbers steps from the start of the test, so most expectations are exact step
 * numbers or positions. Several tests change the node tree or the running set from inside a
 * callback, where the order within a step matters.
 */
#include "engine/base/Notifications.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Time : public EngineTest {
protected:
    int now() const { return static_cast<int>(director().getStepCount() - start); }
    // Takes whatever arguments it is given, so it serves timers, which pass a time, as well as
    // actions, which pass none. The vector is held by reference and has to outlive the steps run
    // with it.
    auto noting(std::vector<int>& calls) {
        return [this, &calls](auto...) { calls.push_back(now()); };
    }

    std::int64_t start = director().getStepCount();
    Node* node = scene->addChild(Node::create());
};

TEST_F(Time, TimersFireOnExactStepsAndNeverDrift) {
    std::vector<int> second, everyStep, eighth, delayed, once;
    node->every(1, noting(second));
    node->every(1 / 60.f, noting(everyStep));
    // 0.125 s is 7.5 steps, so no single interval is a whole number of steps. The count over an
    // hour is right only if the remainder is kept.
    node->every(0.125f, noting(eighth));
    // The first call comes after the delay of 120 steps, the others 6 steps apart.
    node->every(0.1f, noting(delayed), {.delay = 2, .times = 3});
    node->after(0, noting(once));
    wait(3600);
    EXPECT_EQ(second.front(), 60);
    EXPECT_EQ(second.back(), 3600 * 60);
    EXPECT_EQ(everyStep.size(), 3600 * 60);
    EXPECT_EQ(eighth.size(), 3600 * 8);
    EXPECT_THAT(delayed, ElementsAre(120, 126, 132));
    EXPECT_THAT(once, ElementsAre(1));
}

TEST_F(Time, ATimerIsToldTheTimeSinceItsLastCallAndANameReplacesOrStopsIt) {
    float total = 0;
    node->every(0.01f, [](float) { FAIL(); }, {.name = "gun"});
    // The same name replaces the timer above before it has fired. Eight calls of 0.125 add up to
    // 1; had stopTimer failed, the total would be 2.
    node->every(0.125f, [&](float dt) { total += dt; }, {.name = "gun"});
    wait(1);
    node->stopTimer("gun");
    wait(1);
    EXPECT_NEAR(total, 1, 1e-5);
}

TEST(StepPacer, KeepsSixtyStepsASecondAtAnyDisplayRateAndDropsAStall) {
    for (const int rate : {30, 59, 60, 75, 144}) {
        StepPacer pacer;
        int steps = 0;
        // Ten seconds must give 600 steps at every rate, give or take the one on the boundary.
        for (int frame = 0; frame < rate * 10; ++frame) steps += pacer.stepsAfter(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
        // Three seconds would owe 180 steps. The excess is dropped, so the next ordinary frame
        // owes at most one.
        EXPECT_EQ(pacer.stepsAfter(3), StepPacer::kMostStepsAtOnce);
        EXPECT_LE(pacer.stepsAfter(1 / 60.0), 1);
    }
}

TEST(StepPacer, OwesTheFirstStepAtOnceSoThatTheFirstFrameWaitsForNone) {
    StepPacer pacer;
    EXPECT_EQ(pacer.stepsAfter(0), 1);
    // No time has passed since the first step, so a full step is left to wait.
    EXPECT_EQ(pacer.stepsAfter(0), 0);
    EXPECT_NEAR(pacer.secondsToNextStep(), kStepSeconds, 1e-6);
}

TEST_F(Time, PauseFreezesWhatRunsFromTheNextCallbackButNotWhatStartsLater) {
    std::vector<int> rest, timer, later;
    // The pause comes in step 1 and already holds back the next callback of the same sequence, and
    // the timer due in that step.
    node->run(sequence(call([&] { node->pause(); }), call(noting(rest))));
    node->every(0, noting(timer), {.times = 1});
    steps(5);
    // Started after the pause, so it runs: 0.05 s is 3 steps, from step 5 to 8. What was frozen
    // goes on in step 11, the first after resume.
    node->run(sequence(delay(0.05f), call(noting(later))));
    steps(5);
    node->resume();
    steps(5);
    EXPECT_THAT(later, ElementsAre(8));
    EXPECT_THAT(rest, ElementsAre(11));
    EXPECT_THAT(timer, ElementsAre(11));
}

TEST_F(Time, RemovalKeepsOrEndsWhatRunsAndEnteringClearsAPause) {
    // Keeps the node alive while it has no parent.
    const RefPtr<Node> held = node;
    Node* child = node->addChild(Node::create());
    child->run(forever(moveBy(1, {60, 0})));
    steps(10);
    child->pause();
    node->removeFromParentWithoutCleanup();
    steps(10);
    scene->addChild(node);
    steps(10);
    // 10 units before the pause and 10 after entering again, at one a step. The steps spent
    // outside the scene add nothing, and entering has cleared the pause.
    EXPECT_THAT(child->getPosition(), IsAt(20, 0));
    node->removeFromParent();
    scene->addChild(node);
    // The removal with cleanup ended the move, so the child stays where it was.
    steps(10);
    EXPECT_THAT(child->getPosition(), IsAt(20, 0));
}

TEST_F(Time, RelativeMovesAddUpBesidePlacementThroughTheVirtualSetter) {
    struct Follower : Node {
        void setPosition(Vec2 position) override { Node::setPosition(seen = position); }
        Vec2 seen{};
    };
    auto* follower = scene->addChild(make<Follower>());
    const Action out = sineIn(moveBy(0.5f, {100, 0}));
    follower->run(sequence(out, out.reversed()));
    follower->run(backOut(moveBy(1, {0, 30})));
    wait(0.25);
    // Halfway through, sineIn has covered 1 - cos(45°) = 0.2929 of the 100. The reversed action
    // passes the same point halfway back.
    EXPECT_NEAR(follower->seen.x, 29.29, 0.01);
    // A placement from outside must survive: the moves add their differences to it instead of
    // writing positions reckoned from their start. With the way out and back cancelling, the end
    // is 7 and 7 + 30.
    follower->setPosition(follower->getPosition() + Vec2(7, 7));
    wait(0.5);
    EXPECT_NEAR(follower->seen.x, 7 + 29.29, 0.01);
    wait(1);
    EXPECT_THAT(follower->seen, IsAt(7, 37));
}

TEST_F(Time, ASequenceRunsEachInstantOnceHoweverItsTimeIsBent) {
    // The plus turns the lambda into a function pointer, to match the type of the others. backOut
    // overshoots its end and comes back, which must not repeat or skip a letter.
    for (const auto ease : {+[](Action a) { return a; }, sineInOut, backOut, exponentialIn, exponentialOut}) {
        std::string order;
        const auto note = [&](char letter) { return call([&order, letter] { order += letter; }); };
        node->run(ease(sequence(note('a'), delay(0.001f), note('b'), together(delay(0.5f), note('c')), note('d'))));
        wait(1);
        EXPECT_EQ(order, "abcd");
    }
}

TEST_F(Time, ARepeatCarriesItsRemainderOver) {
    std::vector<int> calls;
    // A round of 0.025 s is 1.5 steps, so 40 rounds end at step 60. Rounding each one up to 2
    // steps would end at 80.
    node->run(repeat(sequence(moveBy(0.025f, {1, 0}), call(noting(calls))), 40));
    wait(2);
    EXPECT_EQ(calls.size(), 40);
    EXPECT_EQ(calls.back(), 60);
    EXPECT_THAT(node->getPosition(), IsAt(40, 0));
}

TEST_F(Time, ATagStopsOnlyItsOwnActionAndAStoppedSequenceGoesNoFurther) {
    node->run(moveBy(1, {60, 0}).tagged(101));
    node->run(moveBy(1, {0, 60}));
    // The sequence stops itself from inside its own callback, so the callback after it must not
    // run.
    node->run(sequence(call([&] { node->stopActionByTag(5); }), call([] { FAIL(); })).tagged(5));
    steps(30);
    EXPECT_TRUE(node->hasActionWithTag(101));
    node->stopActionByTag(101);
    EXPECT_FALSE(node->hasActionWithTag(101));
    steps(30);
    // The tagged move was stopped halfway, the other one ran to its end.
    EXPECT_THAT(node->getPosition(), IsAt(30, 60));
}

TEST_F(Time, ActionsWithAGoalReachIt) {
    node->setRotation(350);
    node->setVisible(false);
    node->run(together(backOut(moveTo(1, {5, 6})), scaleTo(1, 2, 3), rotateTo(1, 10), fadeTo(1, 40),
                       tintTo(1, {255, 0, 9}), blink(1, 2)));
    steps(20);
    EXPECT_TRUE(node->isVisible());
    // From 350 to 10 the short way is 20 degrees. A third of it gives 356.67, which is -3.33, and
    // the end is 10, not 370.
    EXPECT_NEAR(std::remainder(node->getRotation(), 360), -3.33, 0.01);
    steps(40);
    EXPECT_THAT(node->getPosition(), IsAt(5, 6));
    EXPECT_EQ(node->getScale3D(), Vec3(2, 3, 1));
    EXPECT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->getOpacity(), 40);
    EXPECT_EQ(node->getColor(), (Color{255, 0, 9}));
    // Blinking shows the node on the way but ends with the visibility it began with.
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Time, ANodeThatRemovesItselfLivesToTheEndOfTheStep) {
    const std::size_t before = Ref::liveCount();
    const RefPtr<Node> orphan = node->addChild(Node::create());
    bool finished = false;
    node->setName("still here");
    // Only the scene owned the node, so without a delay in freeing it, the second callback would
    // read a dead object.
    node->run(sequence(removeSelf(), call([&] { finished = node->getName() == "still here"; })));
    node->every(0, [](float) { FAIL(); });
    step();
    EXPECT_TRUE(finished);
    // The node is gone and the orphan, created after the count, is still held: one less and one
    // more.
    EXPECT_EQ(Ref::liveCount(), before);
    EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST_F(Time, ACallbackMayAddAndRemoveAnything) {
    int calls = 0;
    for (int i = 0; i < 5; ++i) {
        node->addChild(Node::create())->every(0, [&](float) {
            ++calls;
            // Removes the node whose timer is running, along with four whose timers were due in
            // this step and now never fire.
            node->removeAllChildren();
            for (int k = 0; k < 50; ++k) node->addChild(Node::create())->run(call([&] { calls += 100; }));
        });
    }
    step();
    EXPECT_EQ(calls, 1);
    step();
    // The 50 actions added in the first step wait for the second: 1 + 50 * 100.
    EXPECT_EQ(calls, 5001);
}

TEST_F(Time, AnObserverRemovedDuringAPostIsNotCalled) {
    int first = 0, second = 0;
    // The address serves as the observer's identity, for removal too.
    notifications().observe(&first, "died", [&] { ++first, notifications().removeObservers(&second); });
    notifications().observe(&second, "died", [&] { ++second; });
    // Nobody observes this name. Were it delivered anyway, first would end at 2.
    notifications().post("other");
    notifications().post("died");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

}  // namespace
