/*
 * Draws a picture as three rows of three cells, so that a sprite can take any size while its
 * corners keep theirs. Both the picture and the place are cut at the same borders by `cuts`, and
 * each cell of one is drawn over the matching cell of the other. `NineSlice` supplies its insets
 * and its content rectangle to `drawSliced`, which reads the tint and opacity from the owner.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Where a length, which may be negative, is cut into a border, a middle and a border.
std::array<float, 4> cuts(float start, float length, float first, float last) {
    // The sign of the length goes into the share, so a mirrored place steps backwards: start 0,
    // length -100 and borders 10 and 20 give 0, -10, -80, -100. Borders that do not fit are scaled
    // down until the middle is empty: length 15 gives a share of 0.5 and cuts at 0, 5, 5, 15.
    // Without borders the division is never reached.
    const float share = std::copysign(first + last > std::abs(length) ? length / (first + last) : 1, length);
    return {start, start + first * share, start + length - last * share, start + length};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

}  // namespace

void drawSliced(Renderer& renderer, const Mat4& transform, const Picture& picture, const Insets& insets,
                const Rect& place, const Node& owner, ShaderProgram* program) {
    if (!picture) return;
    const Paint paint(owner.getDisplayedColor(), owner.getDisplayedOpacity());
    const Rect& source = picture.rect;
    const auto sourceXs = cuts(source.origin.x, source.size.x, insets.left, insets.right);
    const auto sourceYs = cuts(source.origin.y, source.size.y, insets.top, insets.bottom);
    const auto xs = cuts(place.origin.x, place.size.x, insets.left, insets.right);
    // Bottom comes first here and top first for the source, because y runs up in the place and
    // down in the picture.
    const auto ys = cuts(place.origin.y, place.size.y, insets.bottom, insets.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The picture's rows count down, the place's up.
            renderer.drawPicture({picture.texture, cell(sourceXs, sourceYs, column, 2 - row)}, transform,
                                 cell(xs, ys, column, row), paint, program);
        }
    }
}

bool NineSlice::init(const Picture& picture, Vec2 size) {
    _insets = Insets::thirdsOf(picture.size());
    setContentSize(size);
    return Sprite::init(picture);
}

void NineSlice::setPicture(const Picture& picture) {
    // The size is read first and put back afterwards, whatever size the base class gives the
    // sprite. The insets stay as they were, even if the new picture has other proportions.
    const Vec2 size = getContentSize();
    Sprite::setPicture(picture);
    setContentSize(size);
}

void NineSlice::draw(Renderer& renderer, const Mat4& transform) {
    drawSliced(renderer, transform, getPicture(), _insets, getContentRect(), *this, getProgram());
}

}  // namespace engine
