// Packs small images, row by row, into textures that it adds as they fill.
#pragma once

#include "engine/render/Picture.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;

    // Empty for an image larger than a page.
    Picture add(const Image& image);

private:
    RefPtr<Texture> _page;
    int _x = 0, _y = 0, _rowHeight = 0;
};

}  // namespace engine
