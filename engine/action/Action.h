// An action describes a change to a node over time. It is a cheap value: keep it, copy it, and run it on
// any number of nodes with `Node::run`. Actions.h makes them.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Time.h"

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

// The state of one run of an action, which its callbacks may change under it.
struct Playback {
    bool paused = false;
    bool stopped = false;
    bool removingSelf = false;  // stopped by its own `removeSelf`: what is due in this step still happens

    bool isInterrupted() const { return paused || (stopped && !removingSelf); }
};

class Action {
public:
    // Brings the node to a time since the action's start, in ticks; an easing may overshoot the duration.
    // False if it was interrupted on the way.
    using Seek = std::function<bool(Playback&, double time)>;
    // Starts the action on a node.
    using Begin = std::function<Seek(Node&)>;

    // An action that does nothing.
    Action();
    Action(Ticks duration, Begin begin, std::function<Action()> reverse = {});

    Ticks duration() const { return _plan->duration; }
    int tag() const { return _tag; }
    Seek begin(Node& node) const { return _plan->begin(node); }

    // The same action with a tag (an int or an enum), by which it can be stopped.
    template <class Tag>
    [[nodiscard]] Action tagged(Tag tag) const {
        Action copy = *this;
        copy._tag = static_cast<int>(tag);
        return copy;
    }
    // The action run backwards. One with a fixed goal is its own reverse.
    [[nodiscard]] Action reversed() const { return _plan->reverse ? _plan->reverse() : *this; }

private:
    struct Plan {
        Ticks duration;
        Begin begin;
        std::function<Action()> reverse;
    };
    std::shared_ptr<const Plan> _plan;
    int _tag = kNoTag;
};

}  // namespace engine
