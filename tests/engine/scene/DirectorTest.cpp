#include "support/EngineTest.h"

using namespace engine;

namespace {

// Writes its comings and goings into a diary.
struct Diarist : Scene {
    bool init(std::string* into, const char* who) {
        diary = into;
        setName(who);
        listenToTouches({.ended = [this](const Touch&) { *diary += "!" + getName(); }});
        every(0, [this](float) { ++stepsRun; });
        return true;
    }
    ~Diarist() override { *diary += "~" + getName(); }
    void onEnter() override { *diary += "+" + getName(); }
    void onExit() override { *diary += "-" + getName(); }

    std::string* diary;
    int stepsRun = 0;
};

std::string diary;

class Scenes : public EngineTest {
protected:
    Scenes() { diary.clear(); }
    static Diarist* diarist(const char* name) { return make<Diarist>(&diary, name); }
    std::string afterAStep() {
        step();
        return std::exchange(diary, "");
    }
};

TEST_F(Scenes, TheStackChangesBetweenSteps) {
    Diarist* root = diarist("a");
    director().replaceScene(root);
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_EQ(afterAStep(), "+a");
    director().pushScene(diarist("b"));
    EXPECT_EQ(afterAStep(), "-a+b");
    director().pushScene(diarist("c"));
    EXPECT_EQ(afterAStep(), "-b+c");
    director().popScene();
    EXPECT_EQ(afterAStep(), "-c+b~c");
    director().pushScene(diarist("d"));
    step();
    diary.clear();
    director().popToRootScene();
    EXPECT_EQ(afterAStep(), "~b-d+a~d");
    director().popScene();
    EXPECT_EQ(afterAStep(), "");
    EXPECT_EQ(root->stepsRun, 3);
}

TEST_F(Scenes, InAFlipBothRunAndNoTouchIsDelivered) {
    Diarist *from = diarist("a"), *to = diarist("b");
    const RefPtr<Scene> held = to;
    director().pushScene(from);
    step();
    director().replaceSceneWithFlip([to] { return to; }, 1);
    tap({100, 100});
    steps(57);
    EXPECT_EQ(from->stepsRun, 60);
    EXPECT_EQ(to->stepsRun, 59);
    EXPECT_EQ(afterAStep(), "+a+b-a~a");
    EXPECT_THAT(to->convertToWorldSpace({10, 20}), IsAt(10, 20));
    tap({100, 100});
    EXPECT_EQ(diary, "!b");
}

TEST_F(Scenes, TwoTapsInOneStepPopOnce) {
    Scene *middle = Scene::create(), *top = Scene::create();
    top->listenToTouches({.ended = [](const Touch&) { director().popScene(); }});
    director().pushScene(middle);
    director().pushScene(top);
    down({1, 1}, 0);
    down({2, 2}, 1);
    director().input().touchUp(0, {1, 1});
    up({2, 2}, 1);
    EXPECT_EQ(director().getRunningScene(), middle);
}

// A scene that leaves can leave work for the end of that step, by when it is gone: its caches let go of what it held.
TEST_F(Scenes, WorkLeftForTheEndOfAStepRunsOnceAfterWhatTheStepLetGoOf) {
    director().pushScene(diarist("a"));
    director().pushScene(diarist("b"));
    step();
    diary.clear();
    director().popScene();
    director().afterThisStep([] { diary += "*"; });
    EXPECT_EQ(afterAStep(), "-b+a~b*");
    EXPECT_EQ(afterAStep(), "");
}

TEST_F(Scenes, AStoppedLoopAdvancesNothing) {
    scene->run(moveBy(1, {60, 0}));
    director().stopLoop();
    steps(10);
    director().restartLoop();
    steps(10);
    EXPECT_THAT(scene->getPosition(), IsAt(10, 0));
}

using Space = EngineTest;

TEST_F(Space, RotationIsAboutXThenYThenClockwise) {
    Node* node = Node::create();
    node->setRotation(90);
    EXPECT_THAT(node->convertToWorldSpace({0, 1}), IsAt(1, 0));
    node->setRotation3D({90, 90, 90});  // y goes to z, z to x, x to -y
    EXPECT_THAT(node->convertToWorldSpace({0, 1}), IsAt(0, -1));
}

TEST_F(Space, ANodeIsPlacedByItsAnchorAndALayerByItsOrigin) {
    Node* node = scene->addChild(Node::create());
    Layer* layer = scene->addChild(Layer::create());
    for (Node* each : {node, static_cast<Node*>(layer)}) {
        each->setContentSize({100, 50});
        each->setAnchorPoint({0.5f, 1});
        each->setPosition({10, 20});
    }
    EXPECT_THAT(node->convertToWorldSpace({}), IsAt(-40, -30));
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(10, 20));
    layer->setScale(2);
    EXPECT_THAT(layer->convertToWorldSpace({50, 50}), IsAt(60, 70));
    EXPECT_THAT(layer->convertToNodeSpace({-40, -30}), IsAt(0, 0));
    layer->setScaleY(0);
    EXPECT_FALSE(layer->containsWorldPoint({60, 70}));
}

// What a screen holds follows the director's stack: no screen here says anything of residency.
class ScreenPictures : public EngineTest {
protected:
    ScreenPictures() {
        for (const char* name : {"base.png", "over.png", "look.png", "ahead.png", "shown.png", "own.png"}) {
            writePng(name, 64, 64, {255, 255, 255, 255});
        }
        base = show(scene, "base.png");
    }
    static Texture* show(Node* on, const char* picture) {
        Sprite* sprite = on->addChild(Sprite::create(picture));
        sprite->setPosition({320, 480});
        return sprite->getPicture().texture;
    }
    // A scene that shows one picture, built by the director.
    static Director::SceneMaker showing(const char* picture, bool covers, Texture** shown) {
        return [=] {
            Scene* made = Scene::create();
            if (covers) made->coverBeneath();
            *shown = show(made, picture);
            return made;
        };
    }

    Texture* base = nullptr;
};

TEST_F(ScreenPictures, APushedScreenHoldsWhatItLoadsAndOneThatCoversLetsWhatIsBeneathMakeWayTillItIsPopped) {
    for (const bool covers : {false, true}) {
        SCOPED_TRACE(covers);
        screenshot();  // what it shows as the other covers it comes back at once
        Texture* over = nullptr;
        ASSERT_TRUE(director().pushScene(showing("over.png", covers, &over)));
        step();
        screenshot();
        EXPECT_FALSE(over->isSetAside());
        EXPECT_EQ(base->isSetAside(), covers);
        director().popScene();
        step();
        EXPECT_TRUE(over->isSetAside()) << "what only the popped one held";
        EXPECT_FALSE(base->isSetAside()) << "what the one beneath showed, at once";
    }
    EXPECT_FALSE(director().pushScene([] { return nullptr; }));
    EXPECT_EQ(director().getSceneCount(), 1u);
}

// As a loading gives way to its battle: the battle takes on what the loading read for it, but not the loading's look,
// which it asked for as it was built or showed as it left, unless the battle asks for that too.
TEST_F(ScreenPictures, AScreenInAnothersPlaceTakesOnWhatThatOneReadButNotItsLook) {
    Texture *look = nullptr, *shownLater = nullptr, *ahead = nullptr, *own = nullptr, *lookAgain = nullptr;
    screenshot();
    ASSERT_TRUE(director().pushScene(showing("look.png", true, &look)));
    step();
    shownLater = show(director().getRunningScene(), "shown.png");
    ahead = textures().load("ahead.png");  // for the next screen, not shown
    step();
    const int late = textures().stats().lateReadBacks;
    ASSERT_TRUE(director().replaceScene([&] {
        Scene* next = showing("own.png", true, &own)();
        lookAgain = show(next, "look.png");
        return next;
    }));
    step();
    EXPECT_EQ(look, lookAgain);
    EXPECT_FALSE(look->isSetAside()) << "asked for by both";
    EXPECT_TRUE(shownLater->isSetAside()) << "shown by the old screen as it left";
    EXPECT_FALSE(ahead->isSetAside()) << "read for the new one";
    EXPECT_FALSE(own->isSetAside());
    EXPECT_TRUE(base->isSetAside()) << "covered";
    screenshot();
    EXPECT_EQ(textures().stats().lateReadBacks, late);

    director().popScene();
    step();
    EXPECT_TRUE(ahead->isSetAside() && own->isSetAside() && look->isSetAside());
    EXPECT_FALSE(base->isSetAside());
}

// Asking for a picture holds it while a screen goes on asking, each step, whether it has loaded it or not; a step
// without asking lets it go, unless it was loaded since it was last asked for.
TEST_F(ScreenPictures, APreparedPictureMakesWayOnceNoLongerAskedFor) {
    const auto ask = [this](const char* picture) { return until([=] { return textures().prepare(picture); }, 10); };
    ASSERT_TRUE(ask("ahead.png") && ask("shown.png") && ask("own.png"));
    Sprite* far = scene->addChild(Sprite::create("shown.png"));
    far->setPosition({320, 2000});  // out of view, and then asked for each step, as the map does for its sceneries
    Texture* shown = far->getPicture().texture;
    Texture* loaded = show(scene, "own.png");   // and this not: it is the scene's now
    for (int step = 0; step < 3; ++step) {
        textures().prepare("ahead.png");
        textures().prepare("shown.png");
        this->step();
    }
    const Texture* ahead = textures().load("ahead.png");
    textures().prepare("ahead.png");  // asked for once more, so held by the lease alone again
    textures().prepare("over.png");   // its decoding starts, and nobody takes it up
    step();
    EXPECT_FALSE(ahead->isSetAside() || loaded->isSetAside());
    EXPECT_TRUE(shown->isSetAside()) << "not asked for in that step";
    EXPECT_EQ(textures().stats().picturesReadAhead, 1u);
    step();
    EXPECT_TRUE(ahead->isSetAside());
    EXPECT_FALSE(loaded->isSetAside());
    EXPECT_EQ(textures().stats().picturesReadAhead, 0u);
}

}  // namespace
