/*
 * Multiplies colours by channel and boxes a transformed rectangle.
 */
#include "engine/base/Math.h"

#include <glm/common.hpp>
#include <initializer_list>
#include <limits>

namespace engine {

Color operator*(Color a, Color b) {
    // 255 acts as one: 255 * 128 / 255 stays 128, while 128 * 128 / 255 is cut to 64.
    const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b)};
}

Rect transformedBox(const Mat4& transform, const Rect& rect) {
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    // Under rotation any corner can become an extreme, so all four are tried.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec4 point = transform * Vec4(rect.origin + corner * rect.size, 0, 1);
        low = glm::min(low, Vec2(point) / point.w);
        high = glm::max(high, Vec2(point) / point.w);
    }
    return {low, high - low};
}

}  // namespace engine
