// Collects what the host reports between steps, and delivers it to the listeners at the start of the next.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class Input {
public:
    Input();
    ~Input();

    // Points are in design units. The moves of one finger are merged to one a step.
    void touchDown(int finger, Vec2 point);
    void touchMove(int finger, Vec2 point);
    void touchUp(int finger, Vec2 point);
    void keyUp(Key key);
    // Takes every finger away from its listeners, at once.
    void cancelTouches();

    // `roots` gives the trees that may hear the next event, topmost first.
    void deliver(const std::function<std::vector<Node*>()>& roots);

private:
    enum class Phase { Down, Move, Up, Key };
    struct Event {
        Phase phase;
        int finger;
        Vec2 point;
        Key key;
    };
    struct Claim {
        RefPtr<Node> node;
        std::weak_ptr<Listening<TouchListener>> listening;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    void begin(const Event& event, const std::vector<Node*>& roots);
    void move(const Event& event);
    void end(int finger, bool cancelled);

    std::vector<Event> _events;
    std::map<int, Finger> _fingers;
};

}  // namespace engine
