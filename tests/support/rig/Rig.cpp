/*
 * Plays a test's part in front of the engine: touches and keys go into the director's input, and a
 * step follows each so that the running scene reacts before the call returns. Waiting, tapping and
 * dragging all come down to step(), so a subclass that overrides it sees every one of them.
 * Looking a node up by name or class searches a fresh list of the scene's visible nodes.
 * Screenshots draw a frame and read it back from the GL, so a window must be open first.
 */
#include "support/rig/Rig.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/common.hpp>
#include <map>
#include <ranges>
#include <stdexcept>
#include <typeindex>

#include "engine/base/Workers.h"
#include "engine/scene/Application.h"

using namespace engine;

namespace {

int stepsIn(double seconds) {
    // The clamp comes before the rounding, so a negative time gives no steps and an infinite one a
    // long but finite run.
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 1e6) * kStepsPerSecond));
}

bool isCalled(const Node& node, std::string_view name) {
    return node.getName() == name || Rig::classOf(node) == name;
}

// Walks the drawing order backwards: what is drawn last lies on top, so the first match is the
// topmost.
Node* topmost(const std::function<bool(const Node&)>& matches) {
    const std::vector<Node*> nodes = Rig::visibleNodes();
    for (Node* node : nodes | std::views::reverse) {
        if (matches(*node)) return node;
    }
    return nullptr;
}

}  // namespace

Color Screenshot::at(Vec2 point) const {
    const glm::ivec2 pixel = glm::clamp(point, Vec2(0), Vec2(width - 1, height - 1));
    // Rows are stored from the top while points count from the bottom: in an image 10 high, y 0
    // reads row 9.
    const std::uint8_t* rgba = &pixels[((height - 1 - pixel.y) * width + pixel.x) * 4];
    return {rgba[0], rgba[1], rgba[2]};
}

void Screenshot::savePng(const std::string& file) const {
    // The surface borrows the pixels rather than copying them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(SDL_GetError());
}

Rig::Rig() {
    endApplication();
}

Rig::~Rig() {
    endApplication();
}

void Rig::openWindow(Vec2 size, bool smoothEdges) {
    // SDL reads these as its video and audio start, so they are set before the window opens. The
    // last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    director().setWindow(Window::open("Skyrend", size, smoothEdges));
}

// What the step gave the worker pool is done before the next one, so that no test waits on the clock for a decode and
// a run goes the same way on a busy machine.
void Rig::step() {
    director().step();
    engine::workers().drain();
}

void Rig::steps(int count) {
    for (int i = 0; i < count; ++i) step();
}

void Rig::wait(double seconds) {
    steps(stepsIn(seconds));
}

bool Rig::until(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and again after the last, so a time of 0 still
    // tests it once.
    for (int left = stepsIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

bool Rig::until(std::string_view name, double seconds) {
    return until([name] { return find(name) != nullptr; }, seconds);
}

void Rig::down(Vec2 point, int finger) {
    director().input().touchDown(finger, point);
    step();
}

void Rig::move(Vec2 point, int finger) {
    director().input().touchMove(finger, point);
    step();
}

void Rig::up(Vec2 point, int finger) {
    director().input().touchUp(finger, point);
    step();
}

void Rig::tap(Vec2 point) {
    down(point);
    up(point);
}

void Rig::tap(std::string_view name) {
    // A scroll view's pages repeat their names, and most of them lie off the screen.
    const Rect screen{{0, 0}, visibleSize()};
    const Node* node =
        topmost([&](const Node& each) { return isCalled(each, name) && screen.contains(centreOf(each)); });
    if (!node) node = find(name);
    if (!node) throw std::runtime_error("no visible node is called " + std::string(name));
    // The centre is worked out before the touch, whose steps may remove the node.
    tap(centreOf(*node));
}

void Rig::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    // The last move lands on the end point itself: 4 moves from x 0 to 100 go to 25, 50, 75 and
    // 100.
    for (int i = 1; i <= moves; ++i) move(glm::mix(from, to, static_cast<float>(i) / moves));
    up(to);
}

void Rig::back() {
    director().input().keyUp(Key::Back);
    step();
}

std::vector<Node*> Rig::visibleNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().getRunningScene()) {
        scene->forEachInDrawingOrder([&](Node& node) {
            if (node.isVisibleInTree()) nodes.push_back(&node);
        });
    }
    return nodes;
}

Node* Rig::find(std::string_view name) {
    return topmost([name](const Node& node) { return isCalled(node, name); });
}

std::string Rig::classOf(const Node& node) {
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
        name = readable;
        std::free(readable);
        // "engine::Sprite" becomes "Sprite"; without a colon, rfind gives npos, which plus 1 is 0,
        // and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

Vec2 Rig::centreOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentRect().centre());
}

Screenshot Rig::screenshot() {
    director().draw();
    const glm::ivec2 size = director().getWindow()->getOpeningSize();
    std::vector<std::uint8_t> bottomUp(size.x * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Screenshot shot{{size.x, size.y}};
    // The GL gives the bottom row first, so rows are copied from the last to the first; row points
    // just past the one being copied.
    for (auto row = bottomUp.end(); row != bottomUp.begin(); row -= size.x * 4) {
        shot.pixels.insert(shot.pixels.end(), row - size.x * 4, row);
    }
    // Blending can leave any alpha in the frame, which would make the picture see-through.
    for (std::size_t alpha = 3; alpha < shot.pixels.size(); alpha += 4) shot.pixels[alpha] = 255;
    return shot;
}
