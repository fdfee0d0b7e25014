#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>

#include "host/desktop/EventLoop.h"
#include "host/desktop/Notices.h"
#include "host/desktop/SaveLocation.h"
#include "host/desktop/WindowSize.h"
#include "services/PlatBridge.h"
#include "services/SoundsMgr.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(WindowSize, FitsEveryDisplayWithADesignHeightThatBattlesCanUse) {
    for (const Vec2 display :
         {Vec2(1366, 741), Vec2(1920, 1053), Vec2(3840, 2160), Vec2(1080, 1920), Vec2(600, 2400)}) {
        const Vec2 window = windowSizeFor(display);
        EXPECT_TRUE(window.x < display.x && window.y < display.y);
        EXPECT_THAT(window.y * 640 / window.x, testing::AllOf(testing::Ge(960), testing::Le(1386)));
    }
}

// Sets the variables, or unsets those given no value, for as long as it lives.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            _before.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : _before)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _before;
};

TEST(SaveLocation, IsTheChosenFolderOrOneInTheUsersDataWhereverTheGameStarts) {
    const std::string account = getpwuid(getuid())->pw_dir;
    const struct {
        const char *chosen, *data, *home;
        std::string folder;
    } cases[] = {
        {"/chosen", "/data", "/home/pat", "/chosen"},
        {nullptr, "/data", "/home/pat", "/data/skyrend"},
        {"", "", "/home/pat", "/home/pat/.local/share/skyrend"},
        {nullptr, "data", "/home/pat", "/home/pat/.local/share/skyrend"},
        {nullptr, nullptr, nullptr, account + "/.local/share/skyrend"},
        {nullptr, nullptr, "home", account + "/.local/share/skyrend"},
    };
    for (const auto& [chosen, data, home, folder] : cases) {
        const Environment environment{{"SKYREND_SAVE_DIR", chosen}, {"XDG_DATA_HOME", data}, {"HOME", home}};
        EXPECT_EQ(saveFolder(), folder) << (chosen ? chosen : "-") << ' ' << (data ? data : "-") << ' '
                                        << (home ? home : "-");
    }
}

class Desktop : public EngineTest {
protected:
    Desktop() {
        JavaHost::install(&host);
        SoundsMgr::getInstance()->setSoundFilePath("sounds");  // as the title sets it, for the dialog's clicks
        scene->listenToTouches({.ended = [this](const Touch& touch) {
            ++touchesOnTheScene;
            lastTouch = touch;
        }});
    }
    // A left button event at a point of the window, in its units from the top left.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event event{type};
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = x, .y = y};
        } else {
            event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = static_cast<Sint32>(x), .y = y};
        }
        onInputEvent(event);
        step();
    }
    Vec2 dialogButton(std::string_view name) {
        return centreOf(*director().overlay().child("exit_dialog")->child(name));
    }

    DesktopHost host;
    int touchesOnTheScene = 0;
    Touch lastTouch;
};

TEST_F(Desktop, TheMouseTouchesTheGameBetweenItsBarsAndNothingOnThem) {
    // Twice as wide as the game's shape: bars of 480 on either side of a game shown at 960 x 1440.
    SDL_SetWindowSize(director().getWindow()->handle(), 1920, 1440);
    for (const int x : {100, 1800}) {
        mouse(SDL_MOUSEBUTTONDOWN, x, 700);
        mouse(SDL_MOUSEMOTION, 960, 700);
        mouse(SDL_MOUSEBUTTONUP, 960, 700);
    }
    EXPECT_EQ(touchesOnTheScene, 0);

    // A drag that starts on the game and ends on a bar is a whole touch.
    mouse(SDL_MOUSEBUTTONDOWN, 960, 1290);
    mouse(SDL_MOUSEMOTION, 1200, 1290);
    mouse(SDL_MOUSEBUTTONUP, 1800, 1290);
    EXPECT_EQ(touchesOnTheScene, 1);
    EXPECT_EQ(lastTouch.start, Vec2(320, 100));
    EXPECT_EQ(lastTouch.location, Vec2(880, 100));
}

TEST_F(Desktop, AToastShowsOnceForAWhileAndTakesNoTouch) {
    const auto blank = screenshot().pixels;
    PlatBridge::showToast("Supplies received");
    wait(1);
    const auto shown = screenshot().pixels;
    EXPECT_TRUE(shown != blank);
    PlatBridge::showToast("Supplies received");
    tap({320, 150});
    wait(1);
    EXPECT_TRUE(screenshot().pixels == shown);
    wait(3);
    EXPECT_TRUE(screenshot().pixels == blank);
    EXPECT_EQ(touchesOnTheScene, 1);
}

TEST_F(Desktop, TheExitDialogIsModalAndEndsTheGameOnlyWhenToldTo) {
    PlatBridge::showExitDialog();
    tap({20, 20});
    tap(dialogButton("btn_stay"));
    EXPECT_FALSE(closeExitDialog());
    EXPECT_FALSE(SDL_HasEvent(SDL_QUIT));
    EXPECT_EQ(touchesOnTheScene, 0);

    PlatBridge::showExitDialog();
    tap(dialogButton("btn_exit"));
    EXPECT_TRUE(SDL_HasEvent(SDL_QUIT));
}

// Without its layout the dialog shows nothing and holds nothing back: it is reported, the game beneath takes the
// touches, and the back key closes it as ever.
TEST_F(Desktop, AnExitDialogWhoseLayoutIsDamagedIsReportedAndKeepsNothingFromTheGame) {
    SDL_FlushEvent(SDL_QUIT);  // which an earlier test in the same process may have left
    const std::string whole = readAsset("Desktop_Exit.ExportJson").value();
    for (const std::string& damaged :
         {std::string(), whole.substr(0, whole.size() / 2), std::string(64, '#') + whole}) {
        assets.write("Desktop_Exit.ExportJson", damaged);
        const int touchesBefore = touchesOnTheScene;
        PlatBridge::showExitDialog();
        tap({320, 480});
        EXPECT_EQ(touchesOnTheScene, touchesBefore + 1);
        EXPECT_TRUE(closeExitDialog());
        EXPECT_FALSE(SDL_HasEvent(SDL_QUIT));
        EXPECT_TRUE(missingAssets().contains("Desktop_Exit.ExportJson"));
    }
}

}  // namespace
