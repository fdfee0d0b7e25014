/*
 * Reads a bitmap font from its text, line by line, and keeps one result for each file name. Each
 * line becomes a record whose first word decides which part of the font it fills; one bad line
 * rejects the whole font. Order matters: characters use the base line and the pages read so far,
 * so those records must come first. After the last line the announced counts are compared with
 * what was read. Later requests get the kept font, and its pages are counted as in use again.
 */
#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// One line of the file: a word, then key=value pairs.
class Record {
public:
    // Holds only a view, so the line must outlive the record. A trailing carriage return is
    // dropped, or it would end up in the last value.
    explicit Record(std::string_view line) : _line(line) {
        if (_line.ends_with('\r')) _line.remove_suffix(1);
    }

    std::string_view kind() const { return _line.substr(0, _line.find(' ')); }

    // The space before the key and the equals sign after it make the match exact: "x" finds "
    // x=10" but not " xoffset=10" or " max=10". A quoted value may contain spaces.
    std::string_view text(std::string_view key) const {
        const std::size_t start = _line.find(' ' + std::string(key) + '=');
        if (start == _line.npos) return {};
        const std::string_view rest = _line.substr(start + key.size() + 2);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    // 0 when the key is absent; a value that is not a whole number makes the record malformed.
    int number(std::string_view key) const {
        const std::string_view digits = text(key);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // Trailing characters count as an error too, so "12a" is malformed. The flag only ever
        // gets set, so one check after the last read covers all the fields.
        _isMalformed |= !digits.empty() && (error != std::errc() || end != digits.end());
        return value;
    }

    Vec2 pair(std::string_view x, std::string_view y) const { return {number(x), number(y)}; }

    bool has(std::initializer_list<std::string_view> keys) const {
        return std::ranges::all_of(keys, [this](std::string_view key) { return !text(key).empty(); });
    }
    bool isMalformed() const { return _isMalformed; }

private:
    std::string_view _line;
    mutable bool _isMalformed = false;
};

// Filled by `read`, one record at a time, and to be used only once `isComplete` has agreed.
class BitmapFont : public Font {
public:
    // False if the record cannot be right.
    bool read(const Record& record, std::string_view folder) {
        const std::string_view kind = record.kind();
        if (kind == "common") {
            _lineHeight = static_cast<float>(record.number("lineHeight"));
            _base = static_cast<float>(record.number("base"));
        } else if (kind == "page") {
            _pages[record.number("id")] = textures().load(std::string(folder).append(record.text("file")));
        } else if (kind == "chars") {
            _charsExpected = record.number("count");
        } else if (kind == "char") {
            ++_charsRead;
            if (!readCharacter(record)) return false;
        } else if (kind == "kernings") {
            _kerningsExpected = record.number("count");
        } else if (kind == "kerning") {
            ++_kerningsRead;
            _kernings[{record.number("first"), record.number("second")}] = static_cast<float>(record.number("amount"));
        } else if (kind != "info" && !kind.empty()) {
            return false;  // a garbled line
        }
        // Asked last, because it is reading the numbers above that sets the flag.
        return !record.isMalformed();
    }
    // A file that was cut short has fewer records than it announces.
    bool isComplete() const {
        // A count still at -1 was not announced and is not checked. If 95 characters are announced
        // and 94 were read, the font is refused.
        return _lineHeight > 0 && !_characters.empty() && (_charsExpected < 0 || _charsExpected == _charsRead) &&
               (_kerningsExpected < 0 || _kerningsExpected == _kerningsRead);
    }
    // Counts its pictures into the running set of pictures again, as loading it did.
    void reusePages() const {
        for (const auto& [number, page] : _pages) textures().reuse(page);
    }

    float lineHeight() const override { return _lineHeight; }
    float ascent() const override { return _base; }
    float advance(char32_t character) const override { return find(character).advance; }
    float kerning(char32_t left, char32_t right) const override {
        const auto found = _kernings.find({left, right});
        return found == _kernings.end() ? 0 : found->second;
    }
    // There is no thickened shape, so the outline pass gets an empty glyph and draws nothing for
    // this font.
    Glyph glyph(char32_t character, float, bool outlined) const override {
        return outlined ? Glyph() : find(character).glyph;
    }
    bool fitsPixels() const override { return false; }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    bool readCharacter(const Record& record) {
        if (!record.has({"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"})) return false;
        // The picture takes the texture that its page holds at this moment. A record that names no
        // page uses page 0.
        const Picture picture{_pages[record.number("page")], {record.pair("x", "y"), record.pair("width", "height")}};
        const Rect page = Picture::whole(picture.texture).rect;
        if (!picture || !page.contains(picture.rect.origin) || !page.contains(picture.rect.end())) return false;
        const Vec2 offset = record.pair("xoffset", "yoffset");
        // The file measures down from the top of the line, while a place measures up from the
        // baseline. With a base of 26, an offset of 4 and a height of 20, the bottom edge is 2
        // above the baseline.
        const Rect place{{offset.x, _base - offset.y - picture.size().y}, picture.size()};
        _characters[record.number("id")] = {{picture, place}, static_cast<float>(record.number("xadvance"))};
        return true;
    }

    // A character that the font lacks takes no room.
    const Character& find(char32_t character) const {
        // Static because a reference to it is returned.
        static const Character kNone;
        const auto found = _characters.find(character);
        return found == _characters.end() ? kNone : found->second;
    }

    float _lineHeight = 0, _base = 0;
    int _charsExpected = -1, _charsRead = 0, _kerningsExpected = -1, _kerningsRead = 0;
    std::map<int, RefPtr<Texture>> _pages;
    std::map<char32_t, Character> _characters;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

struct BitmapFontCache {
    std::map<std::string, FontPtr> fonts;
};

}  // namespace

FontPtr parseBitmapFont(std::string_view text, std::string_view folder) {
    const auto font = std::make_shared<BitmapFont>();
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (!font->read(Record(line), folder)) return nullptr;
    }
    return font->isComplete() ? font : nullptr;
}

FontPtr bitmapFont(std::string_view file) {
    if (file.empty()) return nullptr;
    // A font that fails stays in the map as null: its file is not read again, but each request
    // reports it.
    const auto [entry, isNew] = service<BitmapFontCache>().fonts.try_emplace(std::string(file));
    // A missing file becomes an empty text, which fails the completeness check and so gives null
    // as well.
    if (isNew) entry->second = parseBitmapFont(readAsset(file).value_or(""), folderOf(file));
    if (!entry->second) {
        reportMissing(file, "not a bitmap font");
    } else if (!isNew) {
        // The cast holds because only `parseBitmapFont` fills this map. A new font is left out,
        // since loading has just counted its pages.
        static_cast<const BitmapFont&>(*entry->second).reusePages();
    }
    return entry->second;
}

}  // namespace engine
