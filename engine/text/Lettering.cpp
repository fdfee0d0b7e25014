/*
 * Breaks runs of text into placed letters and lines, and draws them. A change of text or wrap
 * width lays everything out again: the runs are decoded into letters, each line is fitted, and
 * adding it grows the total size. Colour, alignment and outline are read only when drawing, so
 * changing them needs no new layout. Letters refer to their runs by index, so runs and lines must
 * change together.
 */
#include "engine/text/Lettering.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

// Takes the first character off a UTF-8 text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for a
    // longer one. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    // Keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask 0x0f,
    // which leaves 2; the next two bytes make it 0x20AC.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

float shareOfSlack(TextAlign alignment) {
    return alignment == TextAlign::Left ? 0 : alignment == TextAlign::Centre ? 0.5f : 1;
}

// Moves a point of a node that is neither scaled nor turned to the nearest corner of a pixel.
Vec2 snapToPixel(Vec2 point, const Mat4& transform, float pixelScale) {
    const Vec2 shift = transform[3];
    // At 2 pixels to a unit, a point that lands on 3.3 moves to 3.5, which is pixel 7.
    return glm::floor((point + shift) * pixelScale + 0.5f) / pixelScale - shift;
}

}  // namespace

void Lettering::setText(std::string_view text, FontPtr font) {
    // An unchanged text keeps its layout and colour; any other replaces all runs with one in the
    // default colour.
    if (_runs.size() == 1 && _runs[0].text == text && _runs[0].font == font) return;
    _runs = {{std::string(text), std::move(font)}};
    layOut();
}

void Lettering::append(Run run) {
    _runs.push_back(std::move(run));
    layOut();
}

void Lettering::setColor(Color color) {
    for (Run& run : _runs) run.color = color;
}

std::string Lettering::getText() const {
    std::string text;
    for (const Run& run : _runs) text += run.text;
    return text;
}

void Lettering::setWrapWidth(float width) {
    _wrapWidth = width;
    layOut();
}

void Lettering::layOut() {
    std::vector<Letter> letters;
    for (std::size_t run = 0; run < _runs.size(); ++run) {
        // No letter comes from a run without a font, which is what lets `fontOf` dereference it
        // unchecked.
        if (!_runs[run].font) continue;
        for (std::string_view rest = _runs[run].text; !rest.empty();) letters.push_back({takeCharacter(rest), run});
    }
    _lines.clear();
    _size = {};
    for (std::size_t first = 0; first < letters.size();) {
        // The next line starts after `first` in every case, so the loop ends. A line break at the
        // very end adds no empty line.
        const std::size_t next = fitLine(letters, first);
        addLine({letters.begin() + first, letters.begin() + next}, next < letters.size());
        first = next;
    }
}

// Places the letters of the line that starts at `first`, and returns where the next one starts.
std::size_t Lettering::fitLine(std::vector<Letter>& letters, std::size_t first) const {
    std::size_t wordStart = first;
    float pen = 0;
    for (std::size_t i = first; i < letters.size(); ++i) {
        Letter& letter = letters[i];
        if (letter.character == '\n') return i + 1;
        if (i > first) pen += fontOf(letter).kerning(letters[i - 1].character, letter.character);
        letter.x = pen;
        pen += fontOf(letter).advance(letter.character);
        // A space never breaks the line itself, even beyond the width. With a width of 50 and 10
        // for each letter, "abc def" overflows at "e", and the next line starts at "d".
        if (letter.character == ' ') {
            wordStart = i + 1;
        } else if (_wrapWidth > 0 && pen > _wrapWidth && i > first) {
            // A word longer than the line is cut where it must be.
            return wordStart > first ? wordStart : i;
        }
    }
    return letters.size();
}

void Lettering::addLine(std::vector<Letter> letters, bool broken) {
    float ascent = 0, descent = 0;
    for (const Letter& letter : letters) {
        // Measured before the unseen letters are removed, so a line holding only a line break
        // still has its height.
        ascent = std::max(ascent, fontOf(letter).ascent());
        descent = std::max(descent, fontOf(letter).lineHeight() - fontOf(letter).ascent());
    }
    const auto isUnseen = [broken](char32_t last) { return last == '\n' || (broken && last == ' '); };
    while (!letters.empty() && isUnseen(letters.back().character)) letters.pop_back();
    const float width =
        letters.empty() ? 0 : letters.back().x + fontOf(letters.back()).advance(letters.back().character);
    // `_size.y` is still the height of the lines above, so this has to come before the size grows.
    _lines.push_back({std::move(letters), width, _size.y + ascent});
    _size = {std::max(_size.x, width), _size.y + ascent + descent};
}

void Lettering::draw(Renderer& renderer, const Mat4& transform, const Rect& box, const Node& owner) const {
    // A whole pass of its own, so that no outline covers a neighbouring letter.
    if (_outline) drawGlyphs(renderer, transform, box, owner, true);
    drawGlyphs(renderer, transform, box, owner, false);
}

void Lettering::drawGlyphs(Renderer& renderer, const Mat4& transform, const Rect& box, const Node& owner,
                           bool outline) const {
    const Color tint = owner.getDisplayedColor();
    const int opacity = owner.getDisplayedOpacity();
    const float pixelScale = renderer.getPixelScale();
    const bool upright = glm::mat3(transform) == glm::mat3(1);
    for (const Line& line : _lines) {
        // In a box 100 wide, a centred line of 60 starts 20 in. Heights grow upwards, so the
        // baseline is taken off the top edge.
        const Vec2 start{box.origin.x + (box.size.x - line.width) * shareOfSlack(_alignment),
                         box.end().y - line.baseline};
        for (const Letter& letter : line.letters) {
            const Run& run = _runs[letter.run];
            // Rasterised only as a frame draws it, so that a step changes nothing of a font's pages.
            if (renderer.isQuerying() && run.font->keepsItsOwnPages()) continue;
            const Glyph glyph = run.font->glyph(letter.character, pixelScale, outline);
            if (!glyph.picture) continue;
            Vec2 pen = start + Vec2(letter.x, 0);
            if (upright && run.font->fitsPixels()) pen = snapToPixel(pen, transform, pixelScale);
            // Opacities multiply, for the outline too: 128 under an owner at 128 gives 64.
            const Paint paint(outline ? *_outline : run.color * tint, run.opacity * opacity / 255);
            renderer.drawPicture(glyph.picture, transform, {pen + glyph.place.origin, glyph.place.size}, paint);
        }
    }
}

}  // namespace engine
