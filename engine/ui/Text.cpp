/*
 * Keeps a widget's size and its lettering in step: a new text or font refits the widget, and a
 * given size sets the wrap width.
 */
#include "engine/ui/Text.h"

namespace engine {

bool Text::init(std::string_view text, FontPtr font) {
    _font = std::move(font);
    setText(text);
    return true;
}

void Text::setText(std::string_view text) {
    _lettering.setText(text, _font);
    fitTo(_lettering.size());
}

void Text::setFont(FontPtr font) {
    _font = std::move(font);
    setText(getText());
}

void Text::setContentSize(Vec2 size) {
    _lettering.setWrapWidth(size.x);
    Widget::setContentSize(size);
}

void Text::draw(Renderer& renderer, const Mat4& transform) {
    _lettering.draw(renderer, transform, getContentRect(), *this);
}

Text* Text::copyInto(Text* copy) const {
    copy->_font = _font;
    // Nothing is refitted here; `Widget::clone` passes on the size afterwards.
    copy->_lettering = _lettering;
    return copy;
}

}  // namespace engine
