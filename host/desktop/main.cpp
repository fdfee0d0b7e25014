// Skyrend on the desktop.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "GameApp.h"
#include "engine/base/Assets.h"
#include "engine/base/Workers.h"
#include "engine/render/Image.h"
#include "engine/save/SaveFile.h"
#include "engine/scene/Director.h"
#include "host/desktop/AllocatorPolicy.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/EventLoop.h"
#include "host/desktop/SaveLocation.h"
#include "host/desktop/WindowSize.h"

using namespace engine;

namespace {

void setIcon(Window& window, Pending<std::optional<Image>> decoding) {
    auto icon = decoding.take();
    if (!icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.handle(), surface);
    SDL_FreeSurface(surface);
}

// Wayland's library reports on a line of its own that it has no socket to look for, and it has none unless one of
// these says where. SDL then goes on to the other drivers, so it is left out of their list.
void leaveOutUnreachableWayland() {
    const auto isPath = [](const char* name) { return std::getenv(name) && *std::getenv(name) == '/'; };
    if (std::getenv("SDL_VIDEODRIVER") || isPath("XDG_RUNTIME_DIR") || isPath("WAYLAND_DISPLAY")) return;
    std::string others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver != "wayland") others += std::string(others.empty() ? "" : ",") + std::string(driver);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

// On X, SDL opens an input method for typed text, and the method first reads the locale's whole table of compose
// sequences, which took a tenth of the time to the first frame. The game takes no typed text, so unless the player
// names a table of their own it is given an empty one, and only while the video starts: nothing that the game opens
// later inherits it.
void startVideoWithNoComposeTable() {
    constexpr const char* kComposeTable = "XCOMPOSEFILE";
    const bool named = std::getenv(kComposeTable);
    if (!named) setenv(kComposeTable, "/dev/null", 1);
    startVideo();
    if (!named) unsetenv(kComposeTable);
}

// The part of the display that a window may take.
SDL_Rect startVideoOnADisplay() {
    leaveOutUnreachableWayland();
    startVideoWithNoComposeTable();
    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    SDL_Rect usable;
    if (((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) ||
        SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        throw std::runtime_error("there is no display to open a window on");
    }
    return usable;
}

void openWindow(const SDL_Rect& usable, Pending<std::optional<Image>> icon) {
    auto window = Window::open("Skyrend", windowSizeFor({usable.w, usable.h}));
    SDL_SetWindowMinimumSize(window->handle(), 160, 240);
    setIcon(*window, std::move(icon));
    director().setWindow(std::move(window));
}

// A refusal that is also shown in a box: started from a launcher, the game has no terminal to say it on.
struct ShownRefusal : std::runtime_error {
    using runtime_error::runtime_error;
};

void showInABox(const std::string& refusal) {
    // The drivers that show nothing have no box either.
    const std::string_view driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    if (driver == "offscreen" || driver == "dummy") return;
    const std::string text = "Skyrend cannot start: " + refusal + ".";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skyrend", text.c_str(), nullptr);
}

void play() {
    if (!findAsset("fonts/strings.xml")) {
        throw std::runtime_error("the asset package is not in " + builtAssetFolder() + "; ./play builds it");
    }
    if (!saveFile().open(saveFolder())) throw ShownRefusal("another copy of the game is already running");
    const SDL_Rect usable = startVideoOnADisplay();
    DesktopHost host;
    JavaHost::install(&host);
    // What the title first shows, and the icon, are decoded while the window opens. The video is started before
    // any other thread runs, as its reading of the keyboard's tables is slower in a program of many threads.
    appInit();
    auto icon = workers().start([bytes = readAsset("icon.png").value_or("")] { return decodeImage(bytes); });
    openWindow(usable, std::move(icon));
    Application::current()->onStartUp();
    runEventLoop();
}

}  // namespace

int main(int argc, char** argv) {
    setAllocatorPolicy();
    CLI::App options("Skyrend, a vertical-scrolling shooter. Drag with the mouse to fly; Escape is the back key.");
    options.set_version_flag("--version", "Skyrend " SKYREND_VERSION);
    options.footer(
        "Environment:\n"
        "  SKYREND_SAVE_DIR            The folder of the save file (default: ~/.local/share/skyrend)\n"
        "  SKYREND_DEBUG               Set it to see the debug log");
    CLI11_PARSE(options, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        play();
    } catch (const std::runtime_error& error) {
        std::cerr << "skyrend: " << error.what() << '\n';
        if (dynamic_cast<const ShownRefusal*>(&error)) showInABox(error.what());
        status = EXIT_FAILURE;
    }
    endApplication();
    saveFile().close();
    SDL_Quit();
    return status;
}
