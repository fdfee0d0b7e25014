// Where to lay something over a screen, such as a message or a lesson's speech, so that what the player reads or
// touches stays in view.
#pragma once

#include <span>

#include "engine/base/Math.h"

namespace engine {

// Whether two boxes share more than an edge.
bool intersects(const Rect& a, const Rect& b);

// Of the boxes, in order of preference, the first that lies inside `room` and intersects none of `keepInView`; where
// each intersects some, the first of those inside `room` that intersects the fewest, and where none lies inside
// `room`, the first. Returns its index; `boxes` is not empty.
std::size_t leastCovering(std::span<const Rect> boxes, const Rect& room, std::span<const Rect> keepInView);

// Where a pointer lies that points at something from outside it.
struct Pointing {
    Vec2 tip;
    float turn = 0;  // degrees clockwise from pointing down
    Rect box;        // what it covers
};

// A pointer that covers `upright` about its tip while it points down comes at the middle of `target` from each of
// `turns` (0 from above, 90 from the right), as near as it can without covering the target, in steps of `step`; where
// that covers some of `keepInView`, drawn back by up to its own length. Of these places, the nearest that
// `leastCovering` takes, and of places as near, the one of the earliest turn.
Pointing pointAt(const Rect& target, const Rect& upright, std::span<const float> turns, const Rect& room,
                 std::span<const Rect> keepInView, float step = 4);

}  // namespace engine
