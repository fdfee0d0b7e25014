/*
 * Drives the ui widgets with simulated touches and checks them by the colour of single points on
 * the screen, by the events they report and by their positions. The first fixture writes plain red
 * and blue pictures, gathers the touch events of its buttons in one vector and reads layouts from
 * JSON held in the test; the second has only a taller design size. Points count from the bottom
 * left, so a larger y is higher up.
 */
#include "engine/Ui.h"
#include "engine/ui/LayoutReader.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchEventType;

namespace {

class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        writePng("red.png", 100, 100, {255, 0, 0, 255});
        writePng("blue.png", 100, 100, {0, 0, 255, 255});
    }

    // A button is red at rest and blue when pressed, and covers 50 units to each side of its
    // position. Moved is kept out of the events, so a test can state the whole sequence without
    // counting moves.
    Button* addButton(Node* parent, Vec2 position) {
        Button* button = parent->addChild(Button::create("red.png", "blue.png"));
        button->setPosition(position);
        button->onTouch([this](Ref*, TouchEventType type) {
            if (type != Moved) events.push_back(type);
        });
        return button;
    }
    // Overwrites the same file at each call. Null from the reader comes back as null through
    // addChild, which the test of bad layouts relies on.
    Widget* read(std::string_view json) {
        assets.write("layout.json", json);
        return scene->addChild(LayoutReader().widgetFromJsonFile("layout.json"));
    }

    std::vector<TouchEventType> events;
};

TEST_F(WidgetTest, ButtonShowsItsPressAndEndsOnlyInside) {
    addButton(scene, {200, 200});
    down({200, 200});
    EXPECT_THAT(screenshot().at({200, 200}), IsRgb(0, 0, 255));
    // The button at 200 reaches to 250, so 400 is outside: the red picture returns while the
    // finger is still down, and lifting there gives Cancelled, not Ended.
    move({400, 200});
    EXPECT_THAT(screenshot().at({200, 200}), IsRgb(255, 0, 0));
    up({400, 200});
    tap({200, 200});
    EXPECT_THAT(events, ElementsAre(Began, Cancelled, Began, Ended));
}

TEST_F(WidgetTest, ButtonRecoversFromAnInterruptedPress) {
    // The RefPtr keeps the button alive through the interruption that takes it from its parent.
    const RefPtr<Button> button = addButton(scene, {200, 200});
    // Each entry puts the button out of use when given true and back in use when given false.
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { on ? button->pause() : button->resume(); },
        [&](bool on) { button->setVisible(!on); },
        [&](bool on) { button->setEnabled(!on); },
        [&](bool on) { button->setTouchEnabled(!on); },
        [&](bool on) { on ? button->removeFromParent() : void(scene->addChild(button.get())); },
    };
    for (const auto& interrupt : interruptions) {
        events.clear();
        down({200, 200});
        // The interruption falls between down and up, so the button must neither count that lift
        // as an end, nor take the tap that follows, nor still be pressed once it is back in use.
        interrupt(true);
        up({200, 200});
        tap({200, 200});
        interrupt(false);
        EXPECT_FALSE(button->isPressed());
        EXPECT_EQ(std::ranges::count(events, Ended), 0);
        tap({200, 200});
        EXPECT_EQ(events.back(), Ended);
    }
}

TEST_F(WidgetTest, OnlyAPanelThatTakesTouchesShields) {
    addButton(scene, {200, 200});
    Panel* panel = scene->addChild(Panel::create({640, 960}));
    tap({200, 200});
    // The panel was added after the button and covers all of the screen. The first tap went
    // through it and gave Began and Ended; from here it takes touches itself, so the second tap
    // adds nothing.
    panel->setTouchEnabled(true);
    tap({200, 200});
    EXPECT_THAT(events, ElementsAre(Began, Ended));
}

TEST_F(WidgetTest, ScrollViewClipsTakesOverADragAndCoasts) {
    ScrollView* view = scene->addChild(ScrollView::create({640, 400}));
    view->setInnerHeight(2000);
    // At rest the view shows the top of its content: 400 - 2000 = -1600. The button at 1980
    // therefore appears at 380 and would span 330 to 430, but is cut at the view's edge at 400. So
    // 390 is red, 410 is black, and a tap at 410 misses it.
    addButton(view, {100, 1980});
    EXPECT_THAT(view->getInnerPosition(), IsAt(0, -1600));
    EXPECT_THAT(screenshot().at({100, 390}), IsRgb(255, 0, 0));
    EXPECT_THAT(screenshot().at({100, 410}), IsRgb(0, 0, 0));
    tap({100, 410});
    EXPECT_THAT(events, IsEmpty());

    float reported = 0;
    view->onScroll([&](Ref*, ScrollEventType) { reported = view->getInnerPosition().y; });
    // The finger lands on the button, which begins a press, and loses it to the view once the drag
    // scrolls. The drag covers 100, from -1600 to -1500 at most, so a value above -1400 shows that
    // the content went on moving after the lift.
    drag({100, 350}, {100, 450});
    EXPECT_THAT(events, ElementsAre(Began, Cancelled));
    wait(3);
    EXPECT_GT(reported, -1400);
    EXPECT_EQ(reported, view->getInnerPosition().y);
    // The way to scroll is 1600, and 75 percent of it is 1200: -1600 + 1200 = -400. The drag of
    // 890 that follows would overshoot, and must stop at 0.
    view->jumpToPercent(75);
    EXPECT_EQ(reported, -400);
    drag({300, 10}, {300, 900});
    EXPECT_EQ(reported, 0);
}

TEST_F(WidgetTest, PageViewSnapsAndReportsEachArrival) {
    PageView* view = scene->addChild(PageView::create({640, 400}));
    for (int i = 0; i < 3; ++i) view->addPage(Panel::create({640, 400}));
    std::vector<int> arrivals;
    view->onPageTurn([&](Ref*, PageEventType) {
        // By the time a page is reported the view must already rest on it, for example at -640 for
        // page 1.
        EXPECT_THAT(view->getInnerPosition(), IsAt(-640.f * view->getCurrentPage(), 0));
        arrivals.push_back(view->getCurrentPage());
    });
    // From page 0, -300 turns to page 1, 30 is too short and falls back to 1, 300 returns to 0,
    // and the last 300 has no page to go to and settles on 0 again. The falls back are reported
    // too, hence 1, 1, 0, 0.
    for (const float distance : {-300.f, 30.f, 300.f, 300.f}) {
        drag({320, 200}, {320 + distance, 200});
        wait(0.5);
    }
    // The pages run from 0 to 2. These four calls add just two arrivals, both at page 2, so -1
    // does not lead back to the first page.
    for (const int page : {2, 2, 3, -1}) {
        view->scrollToPage(page);
        wait(0.5);
    }
    EXPECT_THAT(arrivals, ElementsAre(1, 1, 0, 0, 2, 2));
}

TEST_F(WidgetTest, MenuActivatesTheEnabledItemOnWhichTheFingerLifts) {
    int activations = 0;
    Sprite* selected = Sprite::create("blue.png");
    // At half size the selected picture covers 175 to 225 if centred on the item. So (220, 220) is
    // blue, while (160, 160), which the red picture covered, is black: the red one is hidden
    // during the press.
    selected->setScale(0.5f);
    MenuItem* item = MenuItemSprite::create(Sprite::create("red.png"), selected, nullptr, [&](Ref*) { ++activations; });
    item->setPosition({200, 200});
    scene->addChild(Menu::create({item}));
    down({200, 200});
    EXPECT_THAT(screenshot().at({220, 220}), IsRgb(0, 0, 255));
    EXPECT_THAT(screenshot().at({160, 160}), IsRgb(0, 0, 0));
    up({400, 200});
    tap({200, 200});
    item->setEnabled(false);
    tap({200, 200});
    EXPECT_EQ(activations, 1);
}

TEST_F(WidgetTest, BarsShowTheirShare) {
    ProgressBar* upright = scene->addChild(ProgressBar::create("red.png", ProgressBar::Fill::FromBottom));
    upright->setPosition({50, 50});
    upright->run(progressFromTo(0.5f, 0, 60));
    LoadingBar* level = scene->addChild(LoadingBar::create("blue.png"));
    level->setPosition({250, 50});
    level->setPercent(250);
    EXPECT_EQ(level->getPercent(), 100);
    level->setPercent(30);
    // A quarter of a second is half of the run from 0 to 60, so the upright bar stands at 30 like
    // the level one. Each is 100 long: the first is filled up to y 30, the second from x 200 to
    // 230, and the points lie 3 to either side of those edges.
    wait(0.25);
    const Screenshot shot = screenshot();
    EXPECT_THAT(shot.at({90, 27}), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.at({90, 33}), IsRgb(0, 0, 0));
    EXPECT_THAT(shot.at({227, 90}), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.at({233, 90}), IsRgb(0, 0, 0));
}

TEST_F(WidgetTest, ALayoutAndItsCloneDrawAlike) {
    writePng("edged.png", 30, 30, [](int x, int y) { return glm::ivec4(x < 4 ? 255 : 0, y < 8 ? 255 : 0, 0, 255); });
    Widget* root = read(R"({"version": "1.0.0.0", "root": {"class": "Panel", "size": [640, 960],
        "fill": [0, 0, 80, 255], "children": [
        {"class": "Image", "name": "bg", "picture": "edged.png", "insets": [6, 10, 2, 2], "size": [300, 300],
         "anchor": [0, 0]},
        {"class": "TextButton", "normal": "red.png", "title": "Go", "position": [400, 100], "opacity": 128},
        {"class": "Text", "text": "two words", "size": [80, 80], "align": "right", "position": [400, 400]},
        {"class": "LoadingBar", "picture": "red.png", "percent": 40, "position": [100, 600], "rotation": 20},
        {"class": "CheckBox", "name": "box", "off": "red.png", "on": "blue.png", "position": [400, 600]}]}})");
    // Nine slices keep the edges at their own size. The point (2, 294) is 6 below the top, within
    // the 4 by 8 corner where red and green give yellow. Stretched whole, tenfold, the corner
    // would be 40 by 80 and (5, 290) would be yellow as well, not black.
    root->child<ImageView>("bg")->enableNineSlice();
    std::vector<CheckBoxEventType> toggles;
    root->child<CheckBox>("box")->onToggle([&](Ref*, CheckBoxEventType type) { toggles.push_back(type); });
    tap("box");
    EXPECT_THAT(toggles, ElementsAre(CheckBoxEventType::Selected));
    const Screenshot original = screenshot();
    EXPECT_THAT(original.at({400, 600}), IsRgb(0, 0, 255));
    EXPECT_THAT(original.at({2, 294}), IsRgb(255, 255, 0));
    EXPECT_THAT(original.at({5, 290}), IsRgb(0, 0, 0));
    // The nine slices and the ticked box were set after reading, so equal pixels show that a clone
    // takes over the present state and not just the layout. It is made before the original leaves
    // the scene.
    scene->addChild(root->clone());
    root->removeFromParent();
    EXPECT_TRUE(screenshot().pixels == original.pixels);
}

TEST_F(WidgetTest, TimelineLoopsAboutWhereverTheWidgetIsPut) {
    Widget* root = read(R"({"root": {"class": "Panel", "children": [{"class": "Image", "name": "a"}]},
        "timelines": {"bob": {"duration": 1, "loop": true,
                              "tracks": {"a": [{"time": 0}, {"time": 1, "position": [0, 60], "opacity": 55}]}}}})");
    root->playTimeline("bob");
    wait(0.75);
    Node* moved = root->child("a");
    // The timeline has raised the widget to y 45 by now. After 1.5 seconds in all it is halfway
    // through its second round: y 30, opacity 255 - 200 / 2 = 155. The x set here survives, as the
    // track moves the widget relative to where it was put.
    moved->setPositionX(100);
    wait(0.75);
    EXPECT_THAT(moved->getPosition(), IsAt(100, 30));
    EXPECT_EQ(moved->getOpacity(), 155);
}

TEST_F(WidgetTest, BadLayoutsGiveNullAndUnknownWidgetsAreLeftOut) {
    // In turn: an empty file, one cut off in the middle, one nested 100000 deep, and a sound one
    // whose root has an unknown class.
    for (const std::string& bad : {std::string(), std::string(R"({"root": {"class": "Pan)"), std::string(100000, '['),
                                   std::string(R"({"root": {"class": "Dial"}})")}) {
        EXPECT_EQ(read(bad), nullptr);
    }
    Widget* root = read(R"({"root": {"class": "Panel", "children": [7, {"class": "Dial"},
        {"class": "Image", "picture": "absent.png"}, {"class": "Text", "text": "W", "fontSize": 1e30}]}})");
    // The number and the unknown class are dropped. The image without its picture and the text of
    // absurd size stay, and the screenshot shows that both can be drawn.
    EXPECT_EQ(root->getChildren().size(), 2u);
    screenshot();
    EXPECT_THAT(missingAssets(), testing::IsSupersetOf({"layout.json", "Dial", "absent.png"}));
}

class TallLayoutTest : public EngineTest {
protected:
    TallLayoutTest() : EngineTest({640, 1386}) {}
};

TEST_F(TallLayoutTest, PinsAndStretches) {
    assets.write("layout.json", R"({"root": {"class": "Panel", "size": [640, 960], "stretch": true, "children": [
        {"class": "Image", "name": "top", "pin": "top"}, {"class": "Image", "name": "centre", "pin": "centre"}]}})");
    Widget* root = LayoutReader().widgetFromJsonFile("layout.json");
    // The screen is 1386 - 960 = 426 higher than the layout. The stretched root takes up all of
    // it, a child pinned to the top moves up by 426 and a centred one by half, 213.
    EXPECT_THAT(root->getContentSize(), IsAt(640, 1386));
    EXPECT_THAT(root->child("top")->getPosition(), IsAt(0, 426));
    EXPECT_THAT(root->child("centre")->getPosition(), IsAt(0, 213));
}

}  // namespace
