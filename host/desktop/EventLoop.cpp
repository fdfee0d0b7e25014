/*
 * Drives the game's steps, drawing and input from SDL's events and a steady clock. Each round of
 * runEventLoop first handles the waiting events, then runs as many steps as the pacer finds due
 * and draws once for them all. Mouse and fingers both pass through press, drag and lift, which
 * take design coordinates and share the set of held fingers. While the director's loop is not
 * running, handleEvents blocks instead of polling, so no steps are run.
 */
#include "host/desktop/EventLoop.h"

#include <SDL.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "host/desktop/Notices.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

// Cannot clash with a real finger, whose number is masked to 0 to 65535.
constexpr int kMouseFinger = -1;

void setInForeground(bool foreground) {
    // Minimising can bring both a minimised and a focus-lost event, so a state that already holds
    // is not announced again.
    if (foreground == director().isLoopRunning()) return;
    Application& application = *Application::current();
    foreground ? application.onEnterForeground() : application.onEnterBackground();
}

void showFrame() {
    director().draw();
    director().getWindow()->present();
}

void onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: return setInForeground(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setInForeground(true);
        case SDL_WINDOWEVENT_EXPOSED:
            // The event loop draws no frames in the background, so an uncovered window is redrawn
            // here.
            if (!director().isLoopRunning()) showFrame();
    }
}

Vec2 toDesign(Vec2 windowPoint) {
    return director().getWindow()->toDesign(windowPoint, visibleSize());
}

// The fingers and the mouse button that went down on the game. One that goes down on the bars beside it touches
// nothing, and neither do its moves and its release.
std::set<int>& heldFingers() {
    static std::set<int> held;
    return held;
}

void press(int finger, Vec2 point) {
    const Vec2 size = visibleSize();
    const bool onTheGame = point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
    if (!onTheGame) return;
    heldFingers().insert(finger);
    director().input().touchDown(finger, point);
}

void drag(int finger, Vec2 point) {
    if (heldFingers().contains(finger)) director().input().touchMove(finger, point);
}

void lift(int finger, Vec2 point) {
    // erase tells whether the finger was held and forgets it in the same step, so a release
    // without a press is dropped.
    if (heldFingers().erase(finger)) director().input().touchUp(finger, point);
}

void onFingerEvent(const SDL_TouchFingerEvent& event) {
    int width = 0, height = 0;
    SDL_GetWindowSize(director().getWindow()->handle(), &width, &height);
    // SDL gives a finger's place as a fraction of the window: 0.5 across a width of 640 is 320.
    const Vec2 point = toDesign({event.x * width, event.y * height});
    const int finger = static_cast<int>(event.fingerId & 0xffff);
    if (event.type == SDL_FINGERDOWN) press(finger, point);
    if (event.type == SDL_FINGERMOTION) drag(finger, point);
    if (event.type == SDL_FINGERUP) lift(finger, point);
}

}  // namespace

void onInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(kMouseFinger, toDesign({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) lift(kMouseFinger, toDesign({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) drag(kMouseFinger, toDesign({event.motion.x, event.motion.y}));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onFingerEvent(event.tfinger); break;
        case SDL_KEYUP:
            // An open exit dialog uses up the key; the game gets Back only when there was none to
            // close.
            if (event.key.keysym.sym == SDLK_ESCAPE && !closeExitDialog()) director().input().keyUp(Key::Back);
    }
}

namespace {

// Handles the events that wait, and in the background sleeps until the game is wanted again. False once it is to end.
bool handleEvents() {
    SDL_Event event;
    // The choice is made anew for each event, so a window event that changes the state switches
    // between polling and waiting at once.
    while (director().isLoopRunning() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) onWindowEvent(event.window);
        if (director().isLoopRunning()) onInputEvent(event);
    }
    return true;
}

}  // namespace

void runEventLoop() {
    // Otherwise SDL also reports each touch as a mouse event, and one finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    StepPacer pacer;
    for (auto last = Clock::now(); handleEvents();) {
        const auto now = Clock::now();
        // exchange stores the new time and hands back the old one, so no stretch of time is
        // counted twice or lost between rounds.
        const int steps = pacer.stepsAfter(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        for (int i = 0; i < steps; ++i) director().step();
        // Showing a frame waits for the display where there is vsync; where there is none, this sleep does.
        if (steps > 0) {
            showFrame();
        } else {
            std::this_thread::sleep_for(std::chrono::duration<float>(pacer.secondsToNextStep()));
        }
    }
}
