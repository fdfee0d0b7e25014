// Runs the real engine in process, on a real GL context and mixer that need no display or device.
// It steps as fast as it can and draws only when asked. Points are design units from the bottom left.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Image.h"

// A drawn frame, or any other image.
struct Screenshot : engine::Image {
    // Counted in pixels from the bottom left, which are design units in a window 640 wide.
    engine::Color at(engine::Vec2 point) const;
    void savePng(const std::string& file) const;
};

class Rig {
public:
    Rig();
    virtual ~Rig();

    void openWindow(engine::Vec2 size, bool smoothEdges = false);

    virtual void step();
    void steps(int count);
    void wait(double seconds);
    // Steps until the condition holds; false if the time runs out first.
    [[nodiscard]] bool until(const std::function<bool()>& condition, double seconds);
    // Until a visible node has that name or class.
    [[nodiscard]] bool until(std::string_view name, double seconds);

    // Real touches, a step each.
    void down(engine::Vec2 point, int finger = 0);
    void move(engine::Vec2 point, int finger = 0);
    void up(engine::Vec2 point, int finger = 0);
    void tap(engine::Vec2 point);
    // At the centre of the topmost visible node of that name or class, on the screen for choice; throws if there is
    // none.
    void tap(std::string_view name);
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    void back();

    // The running scene's visible nodes, in drawing order.
    static std::vector<engine::Node*> visibleNodes();
    // The topmost visible node of that name or class, or null.
    static engine::Node* find(std::string_view name);
    // The topmost visible node of that type, or null.
    template <class T>
    static T* find() {
        T* topmost = nullptr;
        for (engine::Node* node : visibleNodes()) {
            if (T* match = dynamic_cast<T*>(node)) topmost = match;
        }
        return topmost;
    }
    // Without its namespace.
    static std::string classOf(const engine::Node& node);
    static engine::Vec2 centreOf(const engine::Node& node);

    static Screenshot screenshot();
};
