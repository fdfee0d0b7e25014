#include "engine/base/Placement.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <vector>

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

Pointing pointAt(const Rect& target, const Rect& upright, std::span<const float> turns, const Rect& room,
                 std::span<const Rect> keepInView, float step) {
    const auto boxAt = [&upright](Vec2 tip, float turn) {
        return transformedBox(glm::rotate(glm::translate(Mat4(1), Vec3(tip, 0)), glm::radians(-turn), {0, 0, 1}),
                              upright);
    };
    const auto directionOf = [](float turn) {
        return Vec2{std::sin(glm::radians(turn)), std::cos(glm::radians(turn))};
    };
    // Beyond this reach no box of the room's size can touch the target.
    const float farthest = glm::length(room.size) + glm::length(target.size) + glm::length(upright.size);
    std::vector<float> nearest;
    for (const float turn : turns) {
        float reach = 0;
        while (intersects(boxAt(target.centre() + directionOf(turn) * reach, turn), target) && reach < farthest) {
            reach += step;
        }
        nearest.push_back(reach);
    }
    // Where each turn covers something kept just beyond the target, the pointer may draw back as far as its own
    // length: the nearest of all these places first, and of places as near, the earlier turn.
    const float drawBack = std::max(upright.size.x, upright.size.y);
    std::vector<Pointing> ways;
    std::vector<Rect> boxes;
    for (float back = 0; back <= drawBack; back += step) {
        for (std::size_t k = 0; k < turns.size(); ++k) {
            const Vec2 tip = target.centre() + directionOf(turns[k]) * (nearest[k] + back);
            ways.push_back({tip, turns[k], boxAt(tip, turns[k])});
            boxes.push_back(ways.back().box);
        }
    }
    return ways[leastCovering(boxes, room, keepInView)];
}

}  // namespace engine
