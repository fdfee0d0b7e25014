/*
 * Plays a small skeleton of two bones from a JSON text and compares single pixels, progress and
 * announced events with values worked out by hand. The fixture writes the pictures and the file
 * first, then registers the file and creates the skeleton by the name inside it, so that order has
 * to stay. Time moves only through steps, sixty to the second, which makes step counts exact.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/core.h>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 kPlace{300, 400};

// The body's anchor puts its 20 by 20 picture at x 0 to 20 and y -10 to 10 from the origin, and
// the hand, centred on x 100, reaches from 90 to 110. Pixel offsets and the 110 by 20 size in the
// tests follow from these numbers.
constexpr std::string_view kFile = R"({"skeletons": {"robot": {
"bones": [{"name": "body", "displays": ["red.png", "green.png"], "anchor": [0, 0.5]},
          {"name": "hand", "parent": "body", "displays": ["green.png"]}],
"movements": [
  {"name": "swing", "duration": 1, "tracks": {
    "body": [{"time": 0}, {"time": 1, "rotation": 90, "scale": [2, 2], "opacity": 128}],
    "hand": [{"time": 0, "position": [100, 0]}]}},
  {"name": "blink", "duration": 1.5, "loop": true, "tracks": {
    "body": [{"time": 0}, {"time": 0.5, "display": 1}, {"time": 1, "display": -1}]}}]}}})";

class Skeletons : public EngineTest {
protected:
    Skeletons() {
        writePng("red.png", 20, 20, {255, 0, 0, 255});
        writePng("green.png", 20, 20, {0, 255, 0, 255});
        assets.write("robot.ExportJson", kFile);
        skeletons().addFile("robot.ExportJson");
        robot = scene->addChild(Skeleton::create("robot"));
        robot->setPosition(kPlace);
    }

    static Color colorAt(float x, float y) { return screenshot().at(kPlace + Vec2(x, y)); }

    Skeleton* robot;
};

// Time 2 is halfway between the keys at 1 and 3. "back" overshoots to 108.8, but its opacity stops
// at 255. A display never blends, so at 2.99 it is still the first key's.
TEST(Tracks, EaseFromKeyToKeyAndHoldAtTheirEnds) {
    const std::pair<const char*, float> halfway[] = {{"linear", 50}, {"in", 25},       {"out", 75},
                                                     {"inOut", 50},  {"back", 108.8f}, {"hold", 0}};
    for (const auto& [ease, x] : halfway) {
        const auto track = Track::parse(parseJson(fmt::format(
            R"([{{"time": 1, "ease": "{}", "opacity": 0}}, {{"time": 3, "position": [100, 0], "display": 1}}])",
            ease)));
        EXPECT_NEAR(track.value().poseAt(2).position.x, x, 0.1) << ease;
        EXPECT_NEAR(track->poseAt(2).opacity, std::min(x * 2.55f, 255.f), 1) << ease;
        EXPECT_EQ(track->poseAt(2.99f).display, 0);
        EXPECT_EQ(track->poseAt(0).position.x, 0);
        EXPECT_EQ(track->poseAt(9).position.x, 100);
    }
}

TEST_F(Skeletons, PassTransformAndOpacityDownTheirBonesAndTakeTheNodesTint) {
    EXPECT_EQ(colorAt(10, 0), kBlack);
    robot->play("swing");
    EXPECT_THAT(colorAt(10, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(colorAt(100, 0), IsRgb(0, 255, 0));
    wait(2);
    // The body has turned clockwise by 90 and doubled, which takes the hand from (100, 0) to (0,
    // -200) and makes it 40 wide. (15, -215) lies inside only if the scale reached the picture
    // too, and opacity 128 halves its green over black.
    EXPECT_THAT(colorAt(15, -215), IsRgb(0, 128, 0));
    robot->setOpacity(128);
    robot->setColor({0, 128, 0});
    // Three halvings, by the body's opacity, the node's opacity and the tint, take 255 to about
    // 32.
    EXPECT_THAT(colorAt(0, -200), IsRgb(0, 32, 0));

    robot->play("blink");  // which has no track for the hand
    // The tint has no red, so the body draws black here. A hand shown without a track would add
    // green.
    EXPECT_EQ(colorAt(0, 0), kBlack);
}

TEST_F(Skeletons, LieWithTheirOriginAtTheirPositionUntilTheAnchorIsMoved) {
    EXPECT_THAT(robot->getBoundingBox().origin, IsAt(300, 390));
    EXPECT_THAT(robot->getContentSize(), IsAt(110, 20));
    EXPECT_THAT(robot->addChild(Node::create())->getWorldPosition(), IsAt(300, 400));
    robot->setAnchorPoint({0.5f, 0.5f});
    robot->play(0);
    // The box's centre is 55 right of the origin, so centring the anchor moves the hand from 100
    // to 45.
    EXPECT_THAT(colorAt(45, 0), IsRgb(0, 255, 0));
}

// At a quarter of the speed swing's one second takes 240 steps and blink's 1.5 take 360, hence 240
// and 600. A start is announced in the step after play, even to a callback set in between. The
// callback may start another movement or remove its own skeleton, after which nothing more is
// heard.
TEST_F(Skeletons, KeepTimeAtTheirSpeedAndAnnounceIt) {
    std::vector<std::string> heard;
    int stepNumber = 0;
    robot->setSpeedScale(0.25f);
    robot->play("swing");
    robot->setMovementCallback([&](Skeleton* skeleton, MovementEvent event, const std::string& name) {
        constexpr const char* kEvents[] = {"starts", "ends", "loops"};
        heard.push_back(
            fmt::format("{} {} {} at {}", stepNumber, name, kEvents[static_cast<int>(event)], skeleton->getProgress()));
        if (event == MovementEvent::Complete) skeleton->play(1);
        if (event == MovementEvent::LoopComplete) skeleton->removeFromParent();
    });
    while (++stepNumber < 1000) step();
    EXPECT_THAT(heard, ElementsAre("1 swing starts at 0", "240 swing ends at 1", "241 blink starts at 0",
                                   "600 blink loops at 0"));
}

TEST_F(Skeletons, StopWhereTheyAreAndPlayAgainAfterACleanUp) {
    robot->play("swing");
    wait(0.5);
    robot->stop();
    wait(1);
    EXPECT_EQ(robot->getProgress(), 0.5f);

    robot->cleanUp();
    robot->play("swing");
    // The movement lasts 60 steps: one fewer leaves it unfinished, and further ones hold its
    // progress at 1.
    steps(59);
    EXPECT_LT(robot->getProgress(), 1);
    steps(10);
    EXPECT_EQ(robot->getProgress(), 1);
}

// The keys ask for display 1 at 0.5 and for none at 1. The switched display replaces the first but
// not the second, and the other skeleton made from the same file keeps its green.
TEST_F(Skeletons, ShowASwitchedDisplayOfTheirOwnExceptWhereTheKeysShowNothing) {
    writePng("blue.png", 20, 20, {0, 0, 255, 255});
    Skeleton* other = scene->addChild(Skeleton::create("robot"));
    other->setPosition(kPlace + Vec2(0, 100));
    robot->addDisplay("body", "blue.png", 2);
    robot->switchDisplay("body", 2);
    robot->play("blink");
    other->play("blink");
    wait(0.5);
    EXPECT_THAT(colorAt(10, 0), IsRgb(0, 0, 255));
    EXPECT_THAT(colorAt(10, 100), IsRgb(0, 255, 0));
    wait(0.5);
    EXPECT_EQ(colorAt(10, 0), kBlack);
}

TEST_F(Skeletons, ThatAreUnknownOrMalformedAreReportedAndShowNothing) {
    // Each pair swaps the first match of a fragment of kFile, in order: bones that are each
    // other's parent, a bone that is its own, a track for no bone, keys out of order, an unknown
    // ease, and a text cut short. A fragment that no longer occurs in kFile makes replace throw,
    // so change both together.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {R"("name": "body")", R"("name": "body", "parent": "hand")"},
        {R"("parent": "body")", R"("parent": "hand")"},
        {R"("hand": [)", R"("foot": [)"},
        {R"("time": 0.5)", R"("time": 5)"},
        {R"("rotation": 90)", R"("ease": "wobble")"},
        {"]}}]}}}", ""},
    };
    for (int i = 0; const auto& [from, to] : faults) {
        const std::string name = fmt::format("{}.ExportJson", i++);
        assets.write(name, std::string(kFile).replace(kFile.find(from), from.size(), to));
        // A cache of its own, as the shared one already knows a good "robot".
        SkeletonCache cache;
        cache.addFile(name);
        EXPECT_EQ(cache.find("robot"), nullptr) << to;
        EXPECT_TRUE(missingAssets().contains(name)) << to;
    }

    Skeleton* nobody = scene->addChild(Skeleton::create("nobody"));
    nobody->play(0);
    nobody->switchDisplay("tail", 1);
    robot->play("swing");
    robot->play("dance");
    steps(2);
    EXPECT_EQ(colorAt(10, 0), kBlack);
    EXPECT_THAT(missingAssets(), testing::IsSupersetOf({"nobody", "movement 0", "tail", "dance"}));
}

}  // namespace
