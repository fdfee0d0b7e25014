// Runs of UTF-8 text set in lines: the part that every node with text has in common.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

class Node;
class Renderer;

enum class TextAlign { Left, Centre, Right };

// A node whose text can be read, whatever its class.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::string getText() const = 0;
};

class Lettering {
public:
    struct Run {
        std::string text;
        FontPtr font;  // without one the run shows nothing
        Color color;
        int opacity = 255;
    };

    void setText(std::string_view text, FontPtr font);
    void append(Run run);
    std::string getText() const;
    // Gives every run one colour; the lines stay as they are.
    void setColor(Color color);

    // Lines break between words to stay within it; 0 leaves only the text's own line breaks.
    void setWrapWidth(float width);
    void setAlignment(TextAlign alignment) { _alignment = alignment; }
    void setOutline(std::optional<Color> color) { _outline = color; }
    Vec2 size() const { return _size; }

    // Draws from the top of `box` down, in the tint and opacity of `owner`. The outline keeps its own colour.
    void draw(Renderer& renderer, const Mat4& transform, const Rect& box, const Node& owner) const;

private:
    struct Letter {
        char32_t character;
        std::size_t run;
        float x = 0;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
        float baseline = 0;  // below the top of the text
    };

    void layOut();
    std::size_t fitLine(std::vector<Letter>& letters, std::size_t first) const;
    void addLine(std::vector<Letter> letters, bool broken);
    const Font& fontOf(const Letter& letter) const { return *_runs[letter.run].font; }
    void drawGlyphs(Renderer& renderer, const Mat4& transform, const Rect& box, const Node& owner, bool outline) const;

    std::vector<Run> _runs;
    float _wrapWidth = 0;
    TextAlign _alignment = TextAlign::Left;
    std::optional<Color> _outline;
    std::vector<Line> _lines;
    Vec2 _size{};
};

}  // namespace engine
