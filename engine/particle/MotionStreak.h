// A ribbon that follows the node's position through its parent's space, and fades and narrows behind it.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    // A move shorter than `shortestSegment` adds nothing. The picture's width lies across the ribbon.
    static MotionStreak* create(float fadeSeconds, float shortestSegment, float width, Color color,
                                std::string_view picture) {
        return make<MotionStreak>(fadeSeconds, shortestSegment, width, color, picture);
    }
    bool init(float fadeSeconds, float shortestSegment, float width, Color color, std::string_view picture);

    // The ribbon begins at the first position that it is given.
    void setPosition(Vec2 position) override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Point {
        Vec2 position;
        Ticks age = 0;
    };

    Vec2 sidewaysAt(std::size_t index) const;

    Ticks _fadeTime = 0;
    float _shortestSegment = 0, _width = 0;
    Picture _picture;
    std::vector<Point> _points;  // oldest first
    bool _placed = false;
};

}  // namespace engine
