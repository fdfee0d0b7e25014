/*
 * Layers take the director's visible size as they are built, and a colour layer paints its content
 * rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    placeByOrigin();
    setAnchorPoint({0.5f, 0.5f});
    // Read once: a later setDesignResolution does not resize layers that exist.
    setContentRect({{}, visibleSize()});
}

bool ColorLayer::init(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Mat4& transform) {
    renderer.drawPicture({}, transform, getContentRect(), Paint(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
