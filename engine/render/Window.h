// A window with an OpenGL ES 2.0 context. Its own units and its pixels differ on a dense display.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    // Throws std::runtime_error, with one line that says why, when there is no display or no GL.
    // Edges are multisampled unless the GL renders in software, where that costs too much; `alwaysSmooth` insists.
    static std::unique_ptr<Window> open(const std::string& title, Vec2 size, bool alwaysSmooth = false);
    ~Window();

    SDL_Window* handle() const { return _window; }
    Vec2 getOpeningSize() const { return _openingSize; }
    // The pixels that show the design space: as many as fit, centred between bars.
    Rect getViewport(Vec2 designSize) const;
    // From window units, counted from the top left.
    Vec2 toDesign(Vec2 windowPoint, Vec2 designSize) const;
    void present();

private:
    Window(const std::string& title, Vec2 size, int samples);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Vec2 _openingSize;
};

// The GL renderer of the current context, as the driver names it.
std::string currentRendererName();
// Whether that renderer fills pixels on the CPU. Such a GL draws only once it is flushed, and its threads share the
// cores with ours; a GPU driver, and above all one that renders in tiles, wants no flush or finish inside a frame.
bool isSoftwareRenderer(std::string_view rendererName);

// Starts SDL's video, or throws as `Window::open` does.
void startVideo();

}  // namespace engine
