#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps filtering from reaching a neighbour.
constexpr int kGap = 1;

Texture* blankPage() {
    constexpr int kSide = GlyphAtlas::kPageSide;
    return Texture::create({kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)});
}

}  // namespace

Picture GlyphAtlas::add(const Image& image) {
    if (image.width > kPageSide || image.height > kPageSide) return {};
    if (_x + image.width > kPageSide) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    if (!_page || _y + image.height > kPageSide) {
        _page = blankPage();
        _x = _y = _rowHeight = 0;
    }
    _page->write(_x, _y, image);
    const Picture picture{_page, {{_x, _y}, {image.width, image.height}}};
    _x += image.width + kGap;
    _rowHeight = std::max(_rowHeight, image.height + kGap);
    return picture;
}

}  // namespace engine
