/*
 * Draws a filled rectangle behind a widget's children, and clips the whole subtree to the content
 * rectangle if asked to.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

Panel::Panel() {
    setAnchorPoint({0, 0});
}

bool Panel::init(Vec2 size) {
    setContentSize(size);
    return true;
}

void Panel::setFill(Color color, int opacity) {
    _fill = color;
    _fillOpacity = opacity;
}

void Panel::drawTree(Renderer& renderer, const Mat4& transform) {
    if (!_clipping) return Widget::drawTree(renderer, transform);
    renderer.drawClipped(transform, getContentRect(), [&] { Widget::drawTree(renderer, transform); });
}

void Panel::draw(Renderer& renderer, const Mat4& transform) {
    // The empty picture leaves a plain fill. Tint and opacity are multiplied in: a fill opacity of
    // 128 under a displayed opacity of 128 comes to about 64. At the initial 0 nothing shows.
    renderer.drawPicture({}, transform, getContentRect(),
                         Paint(_fill * getDisplayedColor(), _fillOpacity * getDisplayedOpacity() / 255));
}

Panel* Panel::copyInto(Panel* copy) const {
    copy->setFill(_fill, _fillOpacity);
    copy->setClipping(_clipping);
    return copy;
}

}  // namespace engine
