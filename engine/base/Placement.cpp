#include "engine/base/Placement.h"

#include <algorithm>
#include <limits>

namespace engine {

bool intersects(const Rect& a, const Rect& b) {
    return a.origin.x < b.end().x && b.origin.x < a.end().x && a.origin.y < b.end().y && b.origin.y < a.end().y;
}

std::size_t leastCovering(std::span<const Rect> boxes, const Rect& room, std::span<const Rect> keepInView) {
    const auto inside = [&room](const Rect& box) {
        return box.origin.x >= room.origin.x && box.origin.y >= room.origin.y && box.end().x <= room.end().x &&
               box.end().y <= room.end().y;
    };
    std::size_t best = 0, fewest = std::numeric_limits<std::size_t>::max();
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (!inside(boxes[k])) continue;
        const auto covered = static_cast<std::size_t>(
            std::ranges::count_if(keepInView, [&](const Rect& kept) { return intersects(boxes[k], kept); }));
        if (covered == 0) return k;
        if (covered < fewest) best = k, fewest = covered;
    }
    return best;
}

}  // namespace engine
