// The gauntlet that points at what the player is to touch or read: the tutorial's and the battle's tips use it.
#pragma once

#include <span>

#include "engine/base/Math.h"
#include "engine/scene/Sprite.h"

namespace pointing_hand {

// Where the picture has its fingertip, as an anchor.
inline constexpr engine::Vec2 kFingertip{30.f / 110, 4.f / 126};

// The picture, anchored at its fingertip and named "hand", upright.
engine::Sprite* create();

// Turns and lays `hand` so that it points at `target` from outside it, from above where it can, else turned about it,
// and covers nothing of `keepInView` where some place allows. `scale` is the largest it grows to as it pulses. Boxes
// are in the hand's parent's space, which is taken to be the screen's. Returns the box it covers at that scale.
engine::Rect pointAt(engine::Sprite& hand, const engine::Rect& target, std::span<const engine::Rect> keepInView,
                     float scale = 1);

}  // namespace pointing_hand
