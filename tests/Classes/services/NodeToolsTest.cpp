/*
 * Checks the node helpers by their effect: ticks counted while a tree is paused, pixels read from
 * screenshots, and the place where a sprite ends up. The sprites all use one red picture, 20 by
 * 20, written before each test.
 */
#include "services/ToolsUtil.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class NodeToolsTest : public EngineTest {
protected:
    void SetUp() override { writePng("red.png", 20, 20, {255, 0, 0, 255}); }

    static Sprite* addSprite(Node* parent, Vec2 position) {
        Sprite* sprite = parent->addChild(Sprite::create("red.png"));
        sprite->setPosition(position);
        return sprite;
    }
};

TEST_F(NodeToolsTest, PausingReachesEveryDescendant) {
    int ticks = 0;
    // An interval of 0 ticks once per step, so five steps after resuming give exactly 5, with none
    // made up for the pause.
    scene->addChild(Node::create())->addChild(Node::create())->every(0, [&ticks](float) { ++ticks; });
    ToolsUtil::pauseNodeAndChildren(scene);
    steps(5);
    EXPECT_EQ(ticks, 0);
    ToolsUtil::resumeNodeAndChildren(scene);
    steps(5);
    EXPECT_EQ(ticks, 5);
}

TEST_F(NodeToolsTest, GreyIgnoresTintAndSparesWhatLiesOnASprite) {
    Sprite* sprite = addSprite(scene->addChild(Node::create()), {100, 100});
    sprite->setColor({128, 128, 128});
    // The position counts from the parent's lower left corner at (90, 90), which puts this sprite
    // at (200, 100).
    addSprite(sprite, {110, 10});

    ToolsUtil::setShader(scene, true);
    // Red weighs 0.2126 in the grey, and 0.2126 * 255 is about 54. With the tint it would be about
    // 27.
    EXPECT_THAT(screenshot().at({100, 100}), IsRgb(54, 54, 54));
    EXPECT_THAT(screenshot().at({200, 100}), IsRgb(255, 0, 0));
    ToolsUtil::setShader(scene, false);
    EXPECT_THAT(screenshot().at({100, 100}), IsRgb(128, 0, 0));
}

TEST_F(NodeToolsTest, PlacesANodeByAnotherAnchor) {
    Sprite* sprite = addSprite(scene, {});
    ToolsUtil::setAniPosByAp(sprite, {300, 400}, {0, 1});
    // The top left corner goes to (300, 400), so the bottom lies 20 lower, at 380.
    EXPECT_THAT(sprite->getBoundingBox().origin, IsAt(300, 380));
}

TEST_F(NodeToolsTest, DrawsDebugRectangles) {
    struct Marks : Node {
        void draw(Renderer&, const Mat4&) override {
            ToolsUtil::drawSolidRect({{10, 10}, {40, 20}}, 0, 0, 1, 1);
            ToolsUtil::drawRect({{10, 10}, {40, 20}}, 1, 1, 0, 1);
        }
    };
    scene->addChild(make<Marks>());
    const Screenshot shot = screenshot();
    EXPECT_THAT(shot.at({30, 20}), IsRgb(0, 0, 255));
    // The rectangle spans x 10 to 50 and y 10 to 30, so its last pixels are 49 and 29.
    for (const Vec2 edge : {Vec2(10, 20), {49, 20}, {30, 10}, {30, 29}}) EXPECT_THAT(shot.at(edge), IsRgb(255, 255, 0));
}

}  // namespace
