// What setting text asks of a font, and the two kinds there are. Lengths are design units.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

struct Glyph {
    Picture picture;  // empty for a blank
    Rect place;       // from the pen on the baseline
};

class Font {
public:
    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    virtual float ascent() const = 0;  // from the top of a line to its baseline
    virtual float advance(char32_t character) const = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;
    // To be drawn at `pixelScale` pixels to a unit; `outlined` asks for the thickened shape that goes beneath.
    virtual Glyph glyph(char32_t character, float pixelScale, bool outlined) const = 0;
    // Whether its glyphs are made to match the screen's pixels.
    virtual bool fitsPixels() const = 0;
    // Whether it draws its glyphs into pages of its own as they are first asked for, which the texture cache neither
    // holds nor sets aside: the visibility query then need not ask for them.
    virtual bool keepsItsOwnPages() const { return false; }
};

using FontPtr = std::shared_ptr<const Font>;

// The package's one typeface. Each glyph is rasterised once, into an atlas that all sizes share.
FontPtr trueTypeFont(float size);
// A BMFont text file. Null, and reported, if it is missing or malformed.
FontPtr bitmapFont(std::string_view file);
// The same from its text, with its picture in `folder`.
FontPtr parseBitmapFont(std::string_view text, std::string_view folder);

}  // namespace engine
