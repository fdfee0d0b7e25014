/*
 * Answers calls meant for Java by method name, after logging each; a name with no answer here gets
 * an empty string.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/Log.h"
#include "host/desktop/Notices.h"

namespace {

void quit() {
    // Goes through SDL's queue, so the event loop ends the game as it does when the window is
    // closed.
    SDL_Event event{SDL_QUIT};
    SDL_PushEvent(&event);
}

std::string describe(const JavaCall& call) {
    std::string text = call.method;
    for (const JavaArgument& argument : call.arguments) {
        text += std::visit([](const auto& value) { return fmt::format(" {}", value); }, argument);
    }
    return text;
}

}  // namespace

std::string DesktopHost::callStatic(const JavaCall& call) {
    engine::logDebug("platform", describe(call));
    if (call.method == "getVersionName") return SKYREND_VERSION;
    if (call.method == "getChannelId") return "desktop";
    if (call.method == "showToast") showToast(std::get<std::string>(call.arguments.at(0)));
    if (call.method == "showExitDialog") showExitDialog(quit);
    return {};
}
