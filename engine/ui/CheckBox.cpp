/*
 * Keeps one flag and draws one of two pictures by it. A release over the widget flips the flag,
 * then tells the base class and the callback, so both find the new state.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/NineSlice.h"

namespace engine {

bool CheckBox::init(std::string_view off, std::string_view on) {
    setPictures(off, on);
    setTouchEnabled(true);
    return true;
}

void CheckBox::setPictures(std::string_view off, std::string_view on) {
    _off = findPicture(off);
    _on = findPicture(on);
    // Only the off picture sets the size; the on picture is drawn into the same rectangle.
    fitTo(_off.size());
}

void CheckBox::releaseUpEvent() {
    _selected = !_selected;
    Widget::releaseUpEvent();
    if (_callback) _callback(this, _selected ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
}

void CheckBox::draw(Renderer& renderer, const Mat4& transform) {
    drawSliced(renderer, squeezed(transform), _selected ? _on : _off, {}, getContentRect(), *this);
}

Widget* CheckBox::cloneSelf() const {
    CheckBox* copy = create();
    copy->_off = _off;
    copy->_on = _on;
    copy->_selected = _selected;
    return copy;
}

}  // namespace engine
