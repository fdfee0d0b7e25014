/*
 * Checks when the game's own buttons and menu items make the click sound, and which buttons loaded
 * from a layout file become clicking ones. The fixture pushes an empty scene and drops the sounds
 * made so far, so that each test hears its own control. Handlers write to heard, and takeSounds is
 * read after the touches that it should account for.
 */
#include <fmt/core.h>

#include "services/GameButton.h"
#include "services/GameGUIReader.h"
#include "services/GameMenuItem.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameControlsTest : public GameTest {
public:
    void touched(Ref*, TouchEventType type) { heard.push_back(fmt::format("pair {}", static_cast<int>(type))); }
    void activated(Ref*) { heard.push_back("item"); }

protected:
    GameControlsTest() {
        launch();
        step();
        director().pushScene(scene = Scene::create());
        step();
        takeSounds();
    }
    template <class T>
    static T* placed(T* control) {
        // All controls lie where the tests tap, at (200, 200).
        control->setContentSize({100, 100});
        control->setPosition({200, 200});
        return control;
    }

    Scene* scene;
    std::vector<std::string> heard;
};

TEST_F(GameControlsTest, ButtonClicksOnlyForAHandledRelease) {
    GameButton* button = scene->addChild(placed(GameButton::create()));
    tap({200, 200});
    button->onTouch(this, &GameControlsTest::touched);
    // Let go outside the button, so a handler alone does not bring a click.
    drag({200, 200}, {500, 200});
    EXPECT_THAT(takeSounds(), IsEmpty());
    tap({200, 200});
    EXPECT_EQ(heard.back(), "pair 2");
    EXPECT_THAT(takeSounds(), ElementsAre("sounds/button.ogg"));

    heard.clear();
    button->onTouch([&](Ref*, TouchEventType type) { heard.push_back(std::to_string(static_cast<int>(type))); });
    tap({200, 200});
    // The press reaches both handlers, the release only the one set last, and the click still
    // sounds once.
    EXPECT_THAT(heard, ElementsAre("0", "pair 0", "2"));
    EXPECT_THAT(takeSounds(), ElementsAre("sounds/button.ogg"));
}

TEST_F(GameControlsTest, MenuItemsClickUnlessDisabled) {
    // The list's RefPtrs keep both items alive throughout the loop.
    for (MenuItem* item : std::initializer_list<RefPtr<MenuItem>>{
             GameMenuItem::create(this, &GameControlsTest::activated),
             GameMenuItemSprite::create(Node::create(), nullptr, this, &GameControlsTest::activated)}) {
        scene->addChild(Menu::create({placed(item)}));
        tap({200, 200});
        item->setEnabled(false);
        // Called directly, past the touch handling, to show that a disabled item itself refuses.
        item->activate();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("item"));
        EXPECT_THAT(takeSounds(), ElementsAre("sounds/button.ogg"));
    }
}

class GameGUIReaderTest : public GameControlsTest {
    void TearDown() override {}
};

TEST_F(GameGUIReaderTest, VersionAndClassDecideWhichButtonsClick) {
    const ScratchFolder folder;
    setAssetFolders({folder.path(), builtAssetFolder()});
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"0.2.5.0", "Button", true}, {"1.2.0.0", "Button", true}, {"0.2.4.9", "Button", false},
        {"1.6.00", "Button", false}, {"", "Button", false},       {"1.2.0.0", "TextButton", false}};
    for (const auto& [version, className, clicks] : cases) {
        folder.write("a.json", fmt::format(R"({{"version": "{}", "root": {{"class": "{}"}}}})", version, className));
        // The copy is tested, so cloning must keep the button's class.
        Widget* copy = GameGUIReader::load("a.json")->clone();
        EXPECT_TRUE(dynamic_cast<Button*>(copy));
        EXPECT_EQ(dynamic_cast<GameButton*>(copy) != nullptr, clicks) << version << ' ' << className;
    }
    EXPECT_EQ(GameGUIReader::getInstance()->widgetFromJsonFile("absent.json"), nullptr);
    // For the same absent file load gives an empty widget where widgetFromJsonFile gives null.
    EXPECT_THAT(GameGUIReader::load("absent.json")->getChildren(), IsEmpty());
}

}  // namespace
