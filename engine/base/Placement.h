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

}  // namespace engine
