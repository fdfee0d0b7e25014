/*
 * Opens an SDL window with an OpenGL ES 2.0 context and maps the design space onto it. `open`
 * makes a hidden window without multisampling, asks its context who renders, and may swap in a
 * second, multisampled one before showing it. `getViewport` and `toDesign` both go through
 * `fitted`, one in pixels and the other in window units, so that a point maps back to what is
 * drawn under it.
 */
#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSamples = 4;

// The smaller ratio wins, so nothing is cut off: 800x600 in 1920x1200 gives min(2.4, 2) = 2, a
// size of 1600x1200 and an origin of (160, 0). The floor keeps the origin whole when the bars
// share an odd number.
Rect fitted(Vec2 content, Vec2 room) {
    const Vec2 size = glm::round(content * std::min(room.x / content.x, room.y / content.y));
    return {glm::floor((room - size) / 2.f), size};
}

}  // namespace

std::string currentRendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a current context the name is null; the empty string then counts as no software
    // renderer.
    return name ? name : "";
}

bool isSoftwareRenderer(std::string_view rendererName) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "SwiftShader"},
        [rendererName](std::string_view software) { return rendererName.find(software) != std::string_view::npos; });
}

void startVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
}

// SDL reads the attributes as it creates the window and context, so they are set first. A failure
// leaves `_context` null instead of throwing, which lets `open` do without smoothing.
Window::Window(const std::string& title, Vec2 size, int samples) : _openingSize(size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                               static_cast<int>(size.y),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

std::unique_ptr<Window> Window::open(const std::string& title, Vec2 size, bool alwaysSmooth) {
    startVideo();
    // Only a context can say who renders, and only a new window can have more samples.
    std::unique_ptr<Window> window(new Window(title, size, 0));
    if (!window->_context) throw std::runtime_error(std::string("cannot start OpenGL ES 2.0: ") + SDL_GetError());
    if (alwaysSmooth || !isSoftwareRenderer(currentRendererName())) {
        std::unique_ptr<Window> smooth(new Window(title, size, kSamples));
        // The plain window is destroyed with `smooth` at the end of this block; if the second has
        // no context, the plain one stays.
        if (smooth->_context) window.swap(smooth);
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    SDL_ShowWindow(window->_window);
    return window;
}

Rect Window::getViewport(Vec2 designSize) const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return fitted(designSize, {width, height});
}

Vec2 Window::toDesign(Vec2 windowPoint, Vec2 designSize) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const Rect shown = fitted(designSize, {width, height});
    // SDL counts y downwards and the design space upwards, hence the flip. With the numbers at
    // `fitted`, (960, 300) becomes (960, 900), then (800, 900) and at last (400, 450). A point on
    // a bar lands outside the design space.
    return (Vec2(windowPoint.x, height - windowPoint.y) - shown.origin) * designSize / shown.size;
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine
