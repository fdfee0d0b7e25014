// Touches and keys, and the listeners through which a node hears of them.
#pragma once

#include <functional>

#include "engine/base/Math.h"

namespace engine {

// One finger. Points are in design units, from the bottom left of the screen.
struct Touch {
    int finger = 0;
    Vec2 location{};
    Vec2 previous{};
    Vec2 start{};

    Vec2 delta() const { return location - previous; }
};

// Listeners are asked from the topmost drawn node down, whether their node is visible or not.
struct TouchListener {
    std::function<bool(const Touch&)> began;  // true claims the finger; left empty, it claims every one
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    // In place of `ended` when the touch is taken away, or lifts while the listener is paused.
    std::function<void(const Touch&)> cancelled;
    bool swallows = true;  // a finger that it claims is offered to nothing beneath
};

enum class Key { Back };

// Called when a key is released.
using KeyListener = std::function<void(Key)>;

// A listener as its node holds it.
template <class Listener>
struct Listening {
    Listener listener;
    bool paused = false;
};

}  // namespace engine
