/*
 * Hands text and wrap width to the lettering, then copies the resulting size to the node, so the
 * two stay equal.
 */
#include "engine/text/Label.h"

namespace engine {

bool Label::init(std::string_view text, FontPtr font, TextAlign alignment) {
    // Kept because `setText` takes no font and passes this one on each time.
    _font = std::move(font);
    _lettering.setAlignment(alignment);
    setAnchorPoint({0.5f, 0.5f});
    setText(text);
    return true;
}

void Label::setText(std::string_view text) {
    _lettering.setText(text, _font);
    setContentSize(_lettering.size());
}

void Label::setWrapWidth(float width) {
    _lettering.setWrapWidth(width);
    setContentSize(_lettering.size());
}

void Label::draw(Renderer& renderer, const Mat4& transform) {
    _lettering.draw(renderer, transform, getContentRect(), *this);
}

}  // namespace engine
