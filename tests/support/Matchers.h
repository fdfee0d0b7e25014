// Comparing points and colours in tests.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

#include "engine/base/Math.h"

namespace glm {
inline void PrintTo(const vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
}  // namespace glm

namespace engine {
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}
}  // namespace engine

MATCHER_P3(IsWithin, tolerance, x, y, "") {
    return glm::distance(arg, engine::Vec2(x, y)) <= tolerance;
}
inline auto IsAt(float x, float y) {
    return IsWithin(0.01f, x, y);
}

// Allows for the rounding of blending.
MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}
