/*
 * Draws one picture over the node's content and builds the action that swaps pictures over time.
 * `setPicture` keeps the content size in step with the picture, and `draw` takes its rectangle
 * from that size.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {

bool Sprite::init(const Picture& picture) {
    setAnchorPoint({0.5f, 0.5f});
    setPicture(picture);
    return true;
}

void Sprite::setPicture(const Picture& picture) {
    _picture = picture;
    setContentSize(picture.size());
}

void Sprite::draw(Renderer& renderer, const Mat4& transform) {
    if (!_picture) return;
    const Vec2 size = getContentSize();
    // A flip starts at the right edge and runs backwards: a width of 40 gives x 40 and width -40,
    // covering the same area mirrored.
    const Rect place = _flippedX ? Rect{{size.x, 0}, {-size.x, size.y}} : Rect{{}, size};
    renderer.drawPicture(_picture, transform, place, Paint(getDisplayedColor(), getDisplayedOpacity()), _program);
}

Action animate(std::vector<Picture> pictures, float secondsEach) {
    const int count = static_cast<int>(pictures.size());
    const auto begin = [pictures, count](Node& node) {
        return [pictures, count, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            // With 4 pictures, t = 0.5 picks index 2, and t = 1 would give 4, which the clamp
            // brings back to 3. An empty list must not reach the clamp, whose upper bound would be
            // -1.
            if (sprite && count > 0)
                sprite->setPicture(pictures[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
        };
    };
    return tween(secondsEach * count, begin, [=] {
        return animate({pictures.rbegin(), pictures.rend()}, secondsEach);
    });
}

}  // namespace engine
