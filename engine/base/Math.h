// Vectors, rectangles and colours.
#pragma once

#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

struct Rect {
    Vec2 origin{};
    Vec2 size{};

    Vec2 end() const { return origin + size; }
    Vec2 centre() const { return origin + size / 2.f; }
    // Both tests count the edges as inside.
    bool contains(Vec2 p) const { return p.x >= origin.x && p.x <= end().x && p.y >= origin.y && p.y <= end().y; }
    bool overlaps(const Rect& other) const {
        return origin.x <= other.end().x && other.origin.x <= end().x && origin.y <= other.end().y &&
               other.origin.y <= end().y;
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// One colour tinted by another.
Color operator*(Color a, Color b);

// The upright box around a transformed rectangle, divided through by w if the transform is a projection.
Rect transformedBox(const Mat4& transform, const Rect& rect);

}  // namespace engine
