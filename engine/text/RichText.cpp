/*
 * Turns each element into a run of the lettering, and lets the node's size follow the text until
 * one is set.
 */
#include "engine/text/RichText.h"

namespace engine {

RichText::RichText() {
    setAnchorPoint({0.5f, 0.5f});
}

void RichText::append(Element element) {
    _lettering.append({element.text, trueTypeFont(element.fontSize), element.color, element.opacity});
    _elements.push_back(std::move(element));
    // Calls the base class directly, as the override would mark the node as sized and turn on
    // wrapping.
    if (!_sized) Node::setContentSize(_lettering.size());
}

void RichText::setContentSize(Vec2 size) {
    _sized = true;
    _lettering.setWrapWidth(size.x);
    Node::setContentSize(size);
}

void RichText::draw(Renderer& renderer, const Mat4& transform) {
    _lettering.draw(renderer, transform, getContentRect(), *this);
}

}  // namespace engine
