// Nodes that show a text in one font. They are as large as their text, and anchored at their middle.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Lettering.h"

namespace engine {

class Label : public Node, public TextSource {
public:
    static Label* create(std::string_view text, float fontSize, TextAlign alignment = TextAlign::Left) {
        return make<Label>(text, trueTypeFont(fontSize), alignment);
    }
    bool init(std::string_view text, FontPtr font, TextAlign alignment);

    std::string getText() const override { return _lettering.getText(); }
    void setText(std::string_view text);
    // Wraps at words; 0 does not wrap.
    void setWrapWidth(float width);
    void setOutline(Color color) { _lettering.setOutline(color); }

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    FontPtr _font;
    Lettering _lettering;
};

class BitmapLabel : public Label {
public:
    // A font that cannot be read is reported and shows nothing.
    static BitmapLabel* create(std::string_view text, std::string_view fontFile) {
        return make<BitmapLabel>(text, bitmapFont(fontFile), TextAlign::Left);
    }
};

}  // namespace engine
