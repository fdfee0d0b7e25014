/*
 * Places images from left to right in rows, starts a row when the width runs out and a page when
 * the height does.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps filtering from reaching a neighbour.
constexpr int kGap = 1;

Texture* blankPage(int side) {
    return Texture::create({side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)});
}

}  // namespace

Picture GlyphAtlas::add(const Image& image) {
    if (image.width > kPageSide || image.height > kPageSide) return {};
    // With a side of 128, an image 100 wide leaves the next one starting at 101, so 27 still fits
    // and 28 opens a new row.
    if (_x + image.width > _side) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    if (!_page || _y + image.height > _side) {
        _side = _page ? std::min(_side * 2, kPageSide) : kFirstPageSide;
        while (_side < std::max(image.width, image.height)) _side *= 2;
        _page = blankPage(_side);
        _x = _y = _rowHeight = 0;
    }
    _page->write(_x, _y, image);
    const Picture picture{_page, {{_x, _y}, {image.width, image.height}}};
    _x += image.width + kGap;
    _rowHeight = std::max(_rowHeight, image.height + kGap);
    return picture;
}

}  // namespace engine
