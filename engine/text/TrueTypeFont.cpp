#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "engine/base/Assets.h"
#include "engine/base/Library.h"
#include "engine/base/Service.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr std::string_view kTypefaceFile = "fonts/Play-Bold.ttf";
// Text is measured once, at this many pixels to the em, so that lines break alike in any window.
constexpr int kMeasuringSize = 1000;
constexpr int kLargestPixelSize = 400;
// Thickening costs the fourth power of the size, so a larger outline is a stretched one.
constexpr int kLargestOutlinedPixelSize = 128;
constexpr float kOutlineShare = 0.07f;  // of the font's size

// SDL's TrueType library, opened as the first text is set: the title's first frame shows none, and the library
// brings the shaper and its own libraries along.
struct TrueTypeLibrary {
    decltype(&TTF_Init) init;
    decltype(&TTF_Quit) quit;
    decltype(&TTF_OpenFontRW) openFont;
    decltype(&TTF_CloseFont) closeFont;
    decltype(&TTF_SetFontHinting) setHinting;
    decltype(&TTF_SetFontSize) setSize;
    decltype(&TTF_FontHeight) height;
    decltype(&TTF_FontAscent) ascent;
    decltype(&TTF_GlyphMetrics32) glyphMetrics;
    decltype(&TTF_SizeUNICODE) sizeText;
    decltype(&TTF_RenderGlyph32_Blended) renderGlyph;
};

// Null, with the reason in SDL's error, if the library or one of its functions cannot be found.
const TrueTypeLibrary* openTrueTypeLibrary() {
    static const std::optional<TrueTypeLibrary> library = []() -> std::optional<TrueTypeLibrary> {
        const Library ttf("libSDL2_ttf-2.0.so.0");
        TrueTypeLibrary t;
        const bool found = ttf.find("TTF_Init", t.init) && ttf.find("TTF_Quit", t.quit) &&
                           ttf.find("TTF_OpenFontRW", t.openFont) && ttf.find("TTF_CloseFont", t.closeFont) &&
                           ttf.find("TTF_SetFontHinting", t.setHinting) && ttf.find("TTF_SetFontSize", t.setSize) &&
                           ttf.find("TTF_FontHeight", t.height) && ttf.find("TTF_FontAscent", t.ascent) &&
                           ttf.find("TTF_GlyphMetrics32", t.glyphMetrics) && ttf.find("TTF_SizeUNICODE", t.sizeText) &&
                           ttf.find("TTF_RenderGlyph32_Blended", t.renderGlyph);
        return found ? std::optional(t) : std::nullopt;
    }();
    return library ? &*library : nullptr;
}

// Once opened.
const TrueTypeLibrary& ttf() {
    return *openTrueTypeLibrary();
}

// How much of each pixel a glyph covers, top row first.
struct Coverage {
    SDL_Rect box{};  // from the pen on the baseline, y down
    std::vector<std::uint8_t> values;

    std::uint8_t at(int x, int y) const {
        const SDL_Point point{x, y};
        return SDL_PointInRect(&point, &box) ? values[(y - box.y) * box.w + x - box.x] : 0;
    }
};

Coverage rasterise(TTF_Font* font, char32_t character) {
    SDL_Surface* surface = ttf().renderGlyph(font, character, {255, 255, 255, 255});
    if (!surface) return {};
    int left = 0, top = 0;
    ttf().glyphMetrics(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface is a line of text that has grown to hold whatever sticks out to the left or above.
    Coverage coverage{{std::min(left, 0), -std::max(top, ttf().ascent(font)), surface->w, surface->h}};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) coverage.values.push_back(static_cast<std::uint8_t>(row[x] >> 24));
    }
    SDL_FreeSurface(surface);
    return coverage;
}

// The box around what is covered, with a margin; empty for a blank.
SDL_Rect inkBox(const Coverage& coverage, int margin) {
    SDL_Rect ink{};
    for (int y = coverage.box.y; y < coverage.box.y + coverage.box.h; ++y) {
        for (int x = coverage.box.x; x < coverage.box.x + coverage.box.w; ++x) {
            const SDL_Rect around{x - margin, y - margin, 2 * margin + 1, 2 * margin + 1};
            if (coverage.at(x, y)) SDL_UnionRect(&ink, &around, &ink);
        }
    }
    return ink;
}

// The coverage of a pixel once the shape has grown by `radius` pixels all round.
std::uint8_t thickenedAt(const Coverage& coverage, int x, int y, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    float most = coverage.at(x, y);
    for (int dy = -reach; dy <= reach && most < 255; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float value = coverage.at(x + dx, y + dy);
            if (value > most) most = std::max(most, value * std::min(radius + 1 - glm::length(Vec2(dx, dy)), 1.f));
        }
    }
    return static_cast<std::uint8_t>(most);
}

// Whether every table that the font's directory lists lies within its bytes. A font that was cut short still opens,
// and then lacks glyphs.
bool isWhole(std::string_view font) {
    const auto number = [font](std::size_t offset, int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(font[offset + i]);
        return value;
    };
    constexpr std::size_t kHeader = 12, kRecord = 16;
    if (font.size() < kHeader) return false;
    const std::size_t tables = number(4, 2);
    if (tables == 0 || font.size() < kHeader + tables * kRecord) return false;
    for (std::size_t record = kHeader; record < kHeader + tables * kRecord; record += kRecord) {
        if (number(record + 8, 4) + number(record + 12, 4) > font.size()) return false;
    }
    return true;
}

// The typeface at every size. Its measures are in ems.
class Typeface {
public:
    Typeface() : _bytes(readAsset(kTypefaceFile).value_or("")), _hasLibrary(openTrueTypeLibrary()) {
        if (!_hasLibrary) {
            reportMissing(kTypefaceFile, SDL_GetError());
            return;
        }
        ttf().init();
        if (isWhole(_bytes)) {
            _measuring = open(TTF_HINTING_NONE);
            _drawing = open(TTF_HINTING_LIGHT);
        }
        if (!_measuring) reportMissing(kTypefaceFile, "not a font");
    }
    ~Typeface() {
        if (!_hasLibrary) return;
        ttf().closeFont(_measuring);
        ttf().closeFont(_drawing);
        ttf().quit();
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool isUsable() const { return _measuring && _drawing; }
    float lineHeight() const { return toEms(ttf().height(_measuring)); }
    float ascent() const { return toEms(ttf().ascent(_measuring)); }

    float advance(char32_t character) {
        const auto [entry, isNew] = _advances.try_emplace(character);
        if (isNew) ttf().glyphMetrics(_measuring, character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return toEms(entry->second);
    }

    // Found by shaping the pair, since SDL_ttf's own call for it reads only the older of the two kerning tables.
    float kerning(char32_t left, char32_t right) {
        const auto [entry, isNew] = _kernings.try_emplace({left, right});
        if (isNew) entry->second = width({left, right}) - width({left}) - width({right}) + width({});
        return toEms(entry->second);
    }

    // Its place is in pixels.
    const Glyph& glyph(char32_t character, int pixelSize, bool outlined) {
        const auto [entry, isNew] = _glyphs.try_emplace({character, pixelSize, outlined});
        if (isNew) entry->second = makeGlyph(character, pixelSize, outlined ? pixelSize * kOutlineShare : 0);
        return entry->second;
    }

    // Drops the glyphs made for another scale, so that resizing the window does not pile up textures.
    void usePixelScale(float scale) {
        if (std::exchange(_pixelScale, scale) == scale) return;
        _glyphs.clear();
        _atlas = {};
    }

private:
    static float toEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    TTF_Font* open(int hinting) const {
        SDL_RWops* source = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
        TTF_Font* font = source ? ttf().openFont(source, 1, kMeasuringSize) : nullptr;
        if (font) ttf().setHinting(font, hinting);
        return font;
    }

    // Between two bars, which keep the characters' overhangs out of the measure.
    int width(std::initializer_list<char32_t> characters) const {
        std::vector<Uint16> text{'|'};
        for (const char32_t each : characters) text.push_back(each <= 0xffff ? static_cast<Uint16>(each) : '|');
        text.insert(text.end(), {'|', 0});
        int pixels = 0;
        ttf().sizeText(_measuring, text.data(), &pixels, nullptr);
        return pixels;
    }

    Glyph makeGlyph(char32_t character, int pixelSize, float thickening) {
        ttf().setSize(_drawing, pixelSize);
        const Coverage coverage = rasterise(_drawing, character);
        const SDL_Rect box = inkBox(coverage, static_cast<int>(std::ceil(thickening)) + 1);
        if (SDL_RectEmpty(&box)) return {};
        Image image{box.w, box.h};
        for (int y = box.y; y < box.y + box.h; ++y) {
            for (int x = box.x; x < box.x + box.w; ++x)
                image.pixels.insert(image.pixels.end(), 4, thickenedAt(coverage, x, y, thickening));
        }
        return {_atlas.add(image), {{box.x, -box.y - box.h}, {box.w, box.h}}};
    }

    std::string _bytes;
    bool _hasLibrary;
    TTF_Font *_measuring = nullptr, *_drawing = nullptr;
    std::map<char32_t, int> _advances;
    std::map<std::pair<char32_t, char32_t>, int> _kernings;
    std::map<std::tuple<char32_t, int, bool>, Glyph> _glyphs;
    GlyphAtlas _atlas;
    float _pixelScale = 0;
};

Typeface& typeface() {
    return service<Typeface>();
}

class TrueTypeFont : public Font {
public:
    explicit TrueTypeFont(float size) : _size(size) {}

    float lineHeight() const override { return typeface().lineHeight() * _size; }
    float ascent() const override { return typeface().ascent() * _size; }
    float advance(char32_t character) const override { return typeface().advance(character) * _size; }
    float kerning(char32_t left, char32_t right) const override { return typeface().kerning(left, right) * _size; }
    bool fitsPixels() const override { return true; }
    bool keepsItsOwnPages() const override { return true; }

    Glyph glyph(char32_t character, float pixelScale, bool outlined) const override {
        typeface().usePixelScale(pixelScale);
        const float scale = std::min(pixelScale, (outlined ? kLargestOutlinedPixelSize : kLargestPixelSize) / _size);
        Glyph glyph = typeface().glyph(character, std::max(static_cast<int>(std::lround(_size * scale)), 1), outlined);
        glyph.place = {glyph.place.origin / scale, glyph.place.size / scale};
        return glyph;
    }

private:
    float _size;
};

}  // namespace

FontPtr trueTypeFont(float size) {
    return size > 0 && typeface().isUsable() ? std::make_shared<TrueTypeFont>(size) : nullptr;
}

}  // namespace engine
