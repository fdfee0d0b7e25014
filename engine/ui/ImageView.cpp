/*
 * Two widgets that find a picture by name, fit their size to it and hand it to a shared drawing
 * helper. One draws it whole, sliced by its insets, and the other draws a share of its width.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/ProgressBar.h"

namespace engine {

bool ImageView::init(std::string_view picture) {
    setPicture(picture);
    return true;
}

void ImageView::setPicture(std::string_view name) {
    _picture = findPicture(name);
    fitTo(_picture.size());
}

void ImageView::enableNineSlice() {
    // The thirds are those of the present picture and stay as they are if another is set later.
    if (!_insets) _insets = Insets::thirdsOf(_picture.size());
}

void ImageView::draw(Renderer& renderer, const Mat4& transform) {
    const Vec2 size = getContentSize();
    // A flipped picture 100 wide starts at x = 100 with width -100, so it runs back to 0.
    const Rect place = _flippedX ? Rect{{size.x, 0}, {-size.x, size.y}} : Rect{{}, size};
    drawSliced(renderer, transform, _picture, _insets.value_or(Insets()), place, *this, _program);
}

Widget* ImageView::cloneSelf() const {
    ImageView* copy = create();
    copy->_picture = _picture;
    copy->_insets = _insets;
    copy->_flippedX = _flippedX;
    return copy;
}

bool LoadingBar::init(std::string_view picture) {
    setPicture(picture);
    return true;
}

void LoadingBar::setPicture(std::string_view name) {
    _picture = findPicture(name);
    fitTo(_picture.size());
}

void LoadingBar::setPercent(float percent) {
    _percent = clampPercent(percent);
}

void LoadingBar::draw(Renderer& renderer, const Mat4& transform) {
    // At 25 percent the share is 0.25 of the width and the full height.
    drawShare(renderer, transform, _picture, {_percent / 100, 1}, *this);
}

Widget* LoadingBar::cloneSelf() const {
    LoadingBar* copy = create();
    copy->_picture = _picture;
    copy->_percent = _percent;
    return copy;
}

}  // namespace engine
