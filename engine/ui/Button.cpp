/*
 * Chooses a picture and a title for the button's state and draws both squeezed by the press. The
 * setters, a change of size and `refreshLook` all end in `showPicture`, which dresses the child
 * node `_face` from the three stored pictures. `drawTree` draws that child with the rest of the
 * tree, then lays the title over it.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr Color kPressedTint{205, 205, 205};
// Light enough to read on any disabled face, and plainly not the colour of a title that can be pressed.
constexpr Color kDisabledTitle{139, 163, 199};

}  // namespace

Button::Button() : _face(addChild(make<NineSlice>(Picture(), Vec2()))) {
    setTouchEnabled(true);
}

bool Button::init(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPictures(normal, pressed, disabled);
    return true;
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    // These two are stored first, because `setNormalPicture` ends by showing a picture chosen from
    // all three.
    _pressedPicture = findPicture(pressed);
    _disabledPicture = findPicture(disabled);
    setNormalPicture(normal);
}

void Button::setNormalPicture(std::string_view name) {
    _normalPicture = findPicture(name);
    fitTo(_normalPicture.size());
    showPicture();
}

void Button::setTitle(std::string_view text, float fontSize, Color color) {
    // Both titles hold the same text, so `drawTree` can switch between them without setting any
    // text anew.
    for (auto [title, shade] : {std::pair{&_title, color}, std::pair{&_disabledTitle, kDisabledTitle}}) {
        *title = {};
        title->setAlignment(TextAlign::Centre);
        title->append({std::string(text), trueTypeFont(fontSize), shade});
    }
}

void Button::setContentSize(Vec2 size) {
    Widget::setContentSize(size);
    showPicture();
}

void Button::refreshLook() {
    // A frame animation left running could replace the pressed picture that is shown next.
    if (isPressed()) _face->stopAllActions();
    showPicture();
}

void Button::showPicture() {
    const Picture& wanted = !isEnabled() ? _disabledPicture : isPressed() ? _pressedPicture : _normalPicture;
    // A state without a picture falls back to the normal one, so only the tint below may then tell
    // a press apart.
    const Picture& shown = wanted ? wanted : _normalPicture;
    _face->setPicture(shown);
    _face->setContentSize(hasOwnSize() ? getContentSize() : shown.size());
    _face->setPosition(getContentSize() / 2.f);
    _face->setColor(isPressed() && !_pressedPicture ? kPressedTint : kWhite);
}

void Button::drawTree(Renderer& renderer, const Mat4& transform) {
    // The children and the title share this one transform, so they shrink together.
    const Mat4 shown = squeezed(transform);
    Widget::drawTree(renderer, shown);
    const Lettering& title = !isEnabled() && _disabledPicture ? _disabledTitle : _title;
    // A title 120 wide on a button 200 wide starts at 40. A wider one starts below zero and sticks
    // out equally on both sides.
    title.draw(renderer, shown, {(getContentSize() - title.size()) / 2.f, title.size()}, *this);
}

Button* Button::copyInto(Button* copy) const {
    copy->_normalPicture = _normalPicture;
    copy->_pressedPicture = _pressedPicture;
    copy->_disabledPicture = _disabledPicture;
    copy->_title = _title;
    copy->_disabledTitle = _disabledTitle;
    // The copy has a face of its own from its constructor, so the insets are carried over and the
    // node is not shared.
    copy->setInsets(_face->getInsets());
    copy->fitTo(getContentSize());
    copy->showPicture();
    return copy;
}

}  // namespace engine
