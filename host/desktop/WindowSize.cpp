#include "host/desktop/WindowSize.h"

#include <algorithm>
#include <cmath>

engine::Vec2 windowSizeFor(engine::Vec2 usableDisplay) {
    constexpr float kShortest = 960.f / 640, kTallest = 1386.f / 640;
    const engine::Vec2 room = usableDisplay * 0.92f;
    // An even width, so that the shortest height is a whole number.
    const float width = 2 * std::floor(std::min(room.x, room.y / kShortest) / 2);
    return {width, std::floor(std::min(room.y, width * kTallest))};
}
