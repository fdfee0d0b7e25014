/*
 * Drops points along the node's path in `update` and joins neighbouring ones into quads in `draw`.
 * Points are kept in the parent's space, so they stay behind when the node moves on. A point's age
 * alone sets its opacity and narrowing, and removes it in the end.
 */
#include "engine/particle/MotionStreak.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

bool MotionStreak::init(float fadeSeconds, float shortestSegment, float width, Color color, std::string_view picture) {
    _fadeTime = toTicks(fadeSeconds);
    _shortestSegment = shortestSegment;
    _width = width;
    _picture = findPicture(picture);
    setColor(color);
    startUpdates();
    return true;
}

void MotionStreak::setPosition(Vec2 position) {
    Node::setPosition(position);
    // Until this is set, `update` adds no point, so no ribbon stretches from the default position
    // to the first real one.
    _placed = true;
}

void MotionStreak::update(float dt) {
    for (Point& point : _points) point.age += toTicks(dt);
    // Dropping a point once its age reaches the fade time keeps its strength in `draw` above zero.
    std::erase_if(_points, [this](const Point& point) { return point.age >= _fadeTime; });
    // With no fade time no point is ever added, so `draw` returns before dividing by it.
    if (!_placed || _fadeTime == 0) return;
    if (_points.empty() || glm::distance(_points.back().position, getPosition()) >= _shortestSegment) {
        _points.push_back({getPosition()});
    }
}

// Neighbouring segments share their corners, so a bend leaves no gap.
Vec2 MotionStreak::sidewaysAt(std::size_t index) const {
    // The direction runs from the previous point to the next; at either end the point itself
    // stands in for the missing neighbour.
    const Vec2 along =
        _points[std::min(index + 1, _points.size() - 1)].position - _points[index > 0 ? index - 1 : 0].position;
    const float length = glm::length(along);
    return length > 0 ? Vec2(along.y, -along.x) / length : Vec2(0);
}

void MotionStreak::draw(Renderer& renderer, const Mat4& transform) {
    if (!_picture || _points.size() < 2) return;
    const Vec2 textureSize = _picture.texture->size();
    const auto corner = [&](std::size_t index, float side) {
        const float strength = 1 - static_cast<float>(_points[index].age) / static_cast<float>(_fadeTime);
        // The ribbon narrows to half its width, not to nothing. With a width of 20 and a strength
        // of 0.5, each side lies 0.5 * 20 * 1.5 / 2 = 7.5 from the middle.
        const Vec2 offset = sidewaysAt(index) * side * _width * (1 + strength) / 2.f;
        const Vec2 point = _points[index].position + offset - getPosition();
        const auto opacity = static_cast<int>(strength * static_cast<float>(getDisplayedOpacity()));
        return Vertex{transform * Vec4(point, 0, 1), Paint(getDisplayedColor(), opacity),
                      (_picture.rect.centre() + Vec2(side * _picture.size().x, 0)) / textureSize};
    };
    for (std::size_t i = 1; i < _points.size(); ++i) {
        renderer.drawQuad({corner(i - 1, -0.5f), corner(i - 1, 0.5f), corner(i, -0.5f), corner(i, 0.5f)},
                          _picture.texture);
    }
}

}  // namespace engine
