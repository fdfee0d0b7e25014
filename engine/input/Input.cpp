/*
 * Queues touches and keys as they are reported, and calls the listeners when `deliver` runs. A
 * finger that goes down is offered to the listening nodes from the top, and those that claim it
 * are kept with it in `_fingers`; its moves and its end go to these claims, with no new search of
 * the trees. Listeners may cancel touches or change the trees meanwhile, so the loops run over
 * copies or over what was taken out.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// A list of its own, since listeners change the tree.
std::vector<RefPtr<Node>> topmostFirst(const std::vector<Node*>& roots) {
    std::vector<RefPtr<Node>> nodes;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        (*root)->forEachInDrawingOrder([&](Node& node) {
            if (node.getTouchListening() || node.getKeyListening()) nodes.emplace_back(&node);
        });
    }
    // The roots were walked from the bottom one up, so one reversal orders the whole list: A above
    // B, drawing a1, a2 and b1, b2, gives b1, b2, a1, a2 and then a2, a1, b2, b1.
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace

Input::Input() = default;

Input::~Input() = default;

void Input::touchDown(int finger, Vec2 point) {
    _events.push_back({Phase::Down, finger, point});
}

void Input::touchMove(int finger, Vec2 point) {
    // Keys are passed over, as their finger number is 0 too. After a Down or an Up the move is
    // added anew, which keeps the finger's events in order.
    const auto last = std::find_if(_events.rbegin(), _events.rend(), [finger](const Event& event) {
        return event.phase != Phase::Key && event.finger == finger;
    });
    if (last != _events.rend() && last->phase == Phase::Move) {
        last->point = point;
    } else {
        _events.push_back({Phase::Move, finger, point});
    }
}

void Input::touchUp(int finger, Vec2 point) {
    // `end` is not told the point of the lift, so a move takes the finger there first.
    touchMove(finger, point);
    _events.push_back({Phase::Up, finger, point});
}

void Input::keyUp(Key key) {
    _events.push_back({.phase = Phase::Key, .key = key});
}

void Input::cancelTouches() {
    while (!_fingers.empty()) end(_fingers.begin()->first, true);
}

void Input::deliver(const std::function<std::vector<Node*>()>& roots) {
    // What listeners queue while they are called waits for the next delivery.
    for (const Event& event : std::exchange(_events, {})) {
        switch (event.phase) {
            case Phase::Down: begin(event, roots()); break;
            case Phase::Move: move(event); break;
            case Phase::Up: end(event.finger, roots().empty()); break;
            case Phase::Key:
                for (const RefPtr<Node>& node : topmostFirst(roots())) {
                    const auto keys = node->getKeyListening();
                    if (keys && !keys->paused && node->isRunning()) keys->listener(event.key);
                }
        }
    }
}

void Input::begin(const Event& event, const std::vector<Node*>& roots) {
    // A finger still held from an earlier Down is cancelled first, so its old claims hear an end.
    end(event.finger, true);
    Finger finger{{event.finger, event.point, event.point, event.point}};
    for (const RefPtr<Node>& node : topmostFirst(roots)) {
        const auto listening = node->getTouchListening();
        if (!listening || listening->paused || !node->isRunning()) continue;
        if (listening->listener.began && !listening->listener.began(finger.touch)) continue;
        finger.claims.push_back({node, listening});
        if (listening->listener.swallows) break;
    }
    _fingers[event.finger] = std::move(finger);
}

void Input::move(const Event& event) {
    const auto found = _fingers.find(event.finger);
    if (found == _fingers.end() || found->second.touch.location == event.point) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, event.point);
    // A copy, since a listener may cancel the touches and so erase the entry.
    const Finger finger = found->second;
    for (const Claim& claim : finger.claims) {
        const auto listening = claim.listening.lock();
        if (!listening || listening->paused || !claim.node->isRunning()) continue;
        if (listening->listener.moved) listening->listener.moved(finger.touch);
    }
}

void Input::end(int finger, bool cancelled) {
    // Out of the map before a handler runs, so one that calls `cancelTouches` does not end this
    // finger twice.
    const auto lifted = _fingers.extract(finger);
    if (!lifted) return;
    for (const Claim& claim : lifted.mapped().claims) {
        const auto listening = claim.listening.lock();
        if (!listening || !claim.node->isRunning()) continue;
        const auto& handler =
            cancelled || listening->paused ? listening->listener.cancelled : listening->listener.ended;
        if (handler) handler(lifted.mapped().touch);
    }
}

}  // namespace engine
