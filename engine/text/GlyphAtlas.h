// Packs small images, row by row, into textures that it adds as they fill.
#pragma once

#include "engine/render/Picture.h"

namespace engine {

class GlyphAtlas {
public:
    // A screen's few words fill a small page, and a page that fills is followed by one twice its side, up to this.
    static constexpr int kFirstPageSide = 128, kPageSide = 1024;

    // Empty for an image larger than the largest page.
    Picture add(const Image& image);

private:
    RefPtr<Texture> _page;
    int _side = 0;
    int _x = 0, _y = 0, _rowHeight = 0;
};

}  // namespace engine
