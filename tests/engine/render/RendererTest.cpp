#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <filesystem>

#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Drawing : public EngineTest {
protected:
    explicit Drawing(Vec2 size = {640, 960}) : EngineTest(size) {
        writePng("red.png", 100, 100, {255, 0, 0, 255});
        writePng("glass.png", 100, 100, {0, 0, 255, 128});
    }
    Sprite* sprite(std::string_view name, Vec2 at, int z = 0) {
        Sprite* added = scene->addChild(Sprite::create(name), z);
        added->setPosition(at);
        return added;
    }
};

TEST_F(Drawing, FollowsZThenArrivalAndBlends) {
    sprite("glass.png", {100, 100}, 1);
    Sprite* red = sprite("red.png", {100, 100});
    sprite("red.png", {300, 100})->addChild(Sprite::create("glass.png"), -1)->setPosition({50, 50});
    sprite("red.png", {500, 100})->setOpacity(51);
    const Screenshot shot = screenshot();
    EXPECT_THAT(shot.at({100, 100}), IsRgb(127, 0, 128));
    EXPECT_THAT(shot.at({300, 100}), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.at({500, 100}), IsRgb(51, 0, 0));
    red->setZOrder(1);
    EXPECT_THAT(screenshot().at({100, 100}), IsRgb(255, 0, 0));
}

TEST_F(Drawing, FlatThingsIgnoreCullingAndOneTextureTakesOneCall) {
    for (int i = 0; i < 50; ++i) sprite("red.png", {100, 100})->setFlippedX(true);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    EXPECT_THAT(screenshot().at({100, 100}), IsRgb(255, 0, 0));
    EXPECT_EQ(renderer().getDrawCalls(), 1);
}

TEST_F(Drawing, ARectangleMayExceedItsTextureAndRepeatWhereEmptyTilesAreSkipped) {
    writePng("sky.png", 256, 256, [](int x, int y) { return glm::ivec4(0, 255, 0, x < 40 && y < 40 ? 255 : 0); });
    Sprite* sky = sprite("sky.png", {});
    sky->setAnchorPoint({});
    sky->getPicture().texture->repeatVertically();
    sky->setTextureRect({{0, -100}, {256, 700}});
    const Screenshot shot = screenshot();
    for (int y = 0; y < 700; ++y) {
        const int green = (599 - y + 256) % 256 < 40 ? 255 : 0;
        ASSERT_THAT(shot.at({39, y}), IsRgb(0, green, 0)) << y;
        ASSERT_THAT(shot.at({40, y}), IsRgb(0, 0, 0)) << y;
    }
}

TEST_F(Drawing, AnInvertedClipLeavesAHoleInTheShapeOfItsStencil) {
    writePng("half.png", 100, 100, [](int x, int) { return glm::ivec4(255, 255, 255, x < 50 ? 10 : 0); });
    Sprite* stencil = Sprite::create("half.png");
    stencil->setPosition({100, 100});
    scene->addChild(ClippingNode::createInverted(stencil))->addChild(ColorLayer::create({0, 200, 0}, 255));
    const Screenshot shot = screenshot();
    EXPECT_THAT(shot.at({75, 100}), IsRgb(0, 0, 0));
    EXPECT_THAT(shot.at({125, 100}), IsRgb(0, 200, 0));
}

// Draws its children beneath a veil of black at 180 and covers that are never painted, to show what is left out.
class Veiled : public Node {
public:
    std::vector<Rect> covers;

protected:
    void drawTree(Renderer& renderer, const Mat4& transform) override {
        renderer.drawVeiled(180, covers, [&] { Node::drawTree(renderer, transform); });
    }
};

TEST_F(Drawing, AVeilDarkensAsBlackOverItAndLeavesLargePicturesOutUnderItsCovers) {
    writePng("big.png", 256, 256, {255, 0, 0, 255});
    auto* veiled = scene->addChild(make<Veiled>());
    veiled->covers = {{{300, 400}, {200, 100}}};
    Sprite* big = veiled->addChild(Sprite::create("big.png"));
    big->setPosition({320, 480});
    big->setScale(2, 1.5f);
    big->setFlippedX(true);
    veiled->addChild(Sprite::create("red.png"))->setPosition({450, 450});
    const Screenshot shot = screenshot();
    // Black at 180 over full red leaves 75.
    for (const Vec2 shown : {Vec2(299, 450), Vec2(320, 399), Vec2(320, 500), Vec2(450, 450)}) {
        EXPECT_THAT(shot.at(shown), IsRgb(75, 0, 0)) << shown.x << ", " << shown.y;
    }
    EXPECT_THAT(shot.at({301, 401}), IsRgb(0, 0, 0));
    EXPECT_THAT(shot.at({398, 498}), IsRgb(0, 0, 0));
}

// A sheet of two frames side by side, "a" on the left of two.png and "b" on its right.
constexpr std::string_view kTwoFrames =
    R"(<plist><dict><key>texture</key><string>two.png</string><key>frames</key><dict>
    <key>a</key><array><integer>0</integer><integer>0</integer><integer>10</integer><integer>10</integer></array>
    <key>b</key><array><integer>10</integer><integer>0</integer><integer>10</integer><integer>10</integer></array>
    </dict></dict></plist>)";

TEST_F(Drawing, FramesComeFromSheetsAndAnimateBothWays) {
    writePng("two.png", 20, 10, [](int x, int) { return glm::ivec4(x < 10 ? 255 : 0, x < 10 ? 0 : 255, 0, 255); });
    assets.write("two.plist", kTwoFrames);
    frames().addSheet("two.plist");
    const Action there = animate({findPicture("a"), findPicture("b")}, 0.5f);
    sprite("b", {100, 100})->run(sequence(there, there.reversed()));
    for (const int red : {255, 0, 0, 255}) {
        wait(0.25);
        EXPECT_THAT(screenshot().at({100, 100}), IsRgb(red, 255 - red, 0));
        wait(0.25);
    }
}

TEST_F(Drawing, ASheetReadAheadIsTakenUpByItsFirstUse) {
    writePng("two.png", 20, 10, {255, 0, 0, 255});
    assets.write("two.plist", kTwoFrames);
    frames().readAhead("two.plist");
    writePng("two.png", 20, 10, {0, 0, 255, 255});  // what was read ahead is what shows
    frames().addSheet("two.plist");
    sprite("b", {100, 100});
    EXPECT_THAT(screenshot().at({100, 100}), IsRgb(255, 0, 0));
}

// A screen asks for all its pictures as it comes: they are decoded beside, two at a time, and taken up one a step.
TEST_F(Drawing, PicturesAScreenIsComingToAreDecodedBesideAFewAtATime) {
    std::vector<std::string> pictures;
    for (int i = 0; i < 5; ++i) {
        pictures.push_back("wide" + std::to_string(i) + ".png");
        writePng(pictures.back(), 400, 300, {0, 0, 255, 255});
    }
    const int waited = textures().stats().decodesWaitedFor;
    const auto ready = [&] {
        const std::size_t resident = textures().resident().size();
        bool all = true;
        for (const std::string& picture : pictures) all = textures().prepare(picture) && all;
        EXPECT_LE(textures().stats().picturesReadAhead, 2u);
        EXPECT_LE(textures().resident().size(), resident + 1);
        return all;
    };
    EXPECT_TRUE(until(ready, 2));
    EXPECT_EQ(textures().stats().decodesWaitedFor, waited);
}

TEST_F(Drawing, APictureWhollyBesideTheScreenIsNotDrawnAndCanBeSetAsideWhileItIsNot) {
    writePng("green.png", 100, 100, {0, 255, 0, 255});
    const Texture* beside = sprite("glass.png", {-51, 480})->getPicture().texture;
    const Texture* above = sprite("green.png", {320, 1011})->getPicture().texture;
    screenshot();
    EXPECT_EQ(renderer().getDrawCalls(), 0);
    const Texture* shown = sprite("red.png", {-45, 480})->getPicture().texture;  // five columns of it show
    EXPECT_THAT(screenshot().at({2, 480}), IsRgb(255, 0, 0));
    EXPECT_EQ(renderer().getDrawCalls(), 1);

    const int late = textures().stats().lateReadBacks;
    step();
    textures().startSet();
    textures().setAsideHidden();
    EXPECT_TRUE(beside->isSetAside() && above->isSetAside());
    EXPECT_FALSE(shown->isSetAside());
    screenshot();
    textures().endSet();
    EXPECT_TRUE(beside->isSetAside() && above->isSetAside()) << "read back a picture a step";
    EXPECT_TRUE(until([&] { return !beside->isSetAside() && !above->isSetAside(); }, 10));
    EXPECT_EQ(textures().stats().lateReadBacks, late);
}

// What the next frame shows is found at the end of each step, so a step with no frame drawn knows it: what lies beside
// the screen or is hidden makes way and what shows stays, and what shows that was set aside is read back in the step,
// before a frame binds it.
TEST_F(Drawing, AStepKnowsWhatTheNextFrameShowsWithoutDrawingIt) {
    writePng("green.png", 100, 100, {0, 255, 0, 255});
    const Texture* shown = sprite("red.png", {100, 100})->getPicture().texture;
    const Texture* beside = sprite("glass.png", {-51, 480})->getPicture().texture;
    Sprite* hidden = sprite("green.png", {300, 300});
    hidden->setVisible(false);
    step();
    textures().startSet();
    textures().setAsideHidden();
    EXPECT_FALSE(shown->isSetAside());
    EXPECT_TRUE(beside->isSetAside());
    EXPECT_TRUE(hidden->getPicture().texture->isSetAside());

    const int late = textures().stats().lateReadBacks;
    hidden->setVisible(true);
    step();
    EXPECT_FALSE(hidden->getPicture().texture->isSetAside());
    EXPECT_TRUE(beside->isSetAside());
    EXPECT_THAT(screenshot().at({300, 300}), IsRgb(0, 255, 0));
    EXPECT_EQ(textures().stats().lateReadBacks, late);
}

// Drawing binds and does nothing more: frames leave the cache as the step left it, count nothing into the running set
// and read nothing back. A picture that a frame meets set aside shows blank and counts as late.
TEST_F(Drawing, AFrameLeavesTheTextureCacheAsTheStepLeftIt) {
    const Texture* picture = sprite("red.png", {100, 100})->getPicture().texture;
    step();
    textures().startSet();  // empty, and only loading or a step adds to it
    const TextureCache::Stats before = textures().stats();
    const std::vector<const Texture*> resident = textures().resident();
    for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(screenshot().at({100, 100}), IsRgb(255, 0, 0)) << frame;
    EXPECT_EQ(textures().resident(), resident);
    EXPECT_EQ(textures().stats().decodesWaitedFor, before.decodesWaitedFor);
    EXPECT_EQ(textures().stats().lateReadBacks, before.lateReadBacks);
    textures().setAsideOthers();
    EXPECT_TRUE(picture->isSetAside()) << "counted into the running set by a frame";

    EXPECT_THAT(screenshot().at({100, 100}), IsRgb(0, 0, 0));
    EXPECT_TRUE(picture->isSetAside()) << "read back by a frame";
    EXPECT_EQ(textures().stats().lateReadBacks, before.lateReadBacks + 1);
    step();
    EXPECT_FALSE(picture->isSetAside());
}

// Sets nest as screens do: the bottom one, one over it that holds pictures of its own, and one over that. Going from
// the top straight back to the bottom, what the bottom one showed is read back at once and what the one between
// showed is not read at all.
TEST_F(Drawing, EndingEverySetReadsBackOnlyWhatTheBottomOneShowed) {
    writePng("green.png", 100, 100, {0, 255, 0, 255});
    Sprite* bottom = sprite("red.png", {100, 100});
    const Texture* bottomPicture = bottom->getPicture().texture;
    step();
    textures().startSet();
    bottom->setVisible(false);
    const Texture* between = sprite("green.png", {300, 300})->getPicture().texture;
    textures().setAsideOthers();
    step();
    textures().startSet();
    textures().setAsideOthers();
    ASSERT_TRUE(bottomPicture->isSetAside() && between->isSetAside());

    std::filesystem::remove(assets.path() / "green.png");  // which reading it back would report
    textures().endSets();
    EXPECT_FALSE(bottomPicture->isSetAside());
    EXPECT_TRUE(between->isSetAside());
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

class TallDrawing : public Drawing {
protected:
    TallDrawing() : Drawing({640, 1386}) {}
};

TEST_F(TallDrawing, ThePlaneOfZeroIsShownOneToOneAndWhatIsNearerIsLarger) {
    EXPECT_THAT(visibleSize(), IsAt(640, 1386));
    sprite("red.png", {580, 1300});
    sprite("red.png", {320, 693})->setRotation3D({0, 45, 0});
    const Screenshot shot = screenshot();
    for (const Vec2 inside : {Vec2(530, 1250), Vec2(629, 1349), Vec2(286, 743)}) EXPECT_EQ(shot.at(inside).r, 255);
    for (const Vec2 outside : {Vec2(529, 1250), Vec2(530, 1249), Vec2(630, 1349), Vec2(629, 1350), Vec2(353, 743)}) {
        EXPECT_EQ(shot.at(outside).r, 0);
    }
}

}  // namespace
