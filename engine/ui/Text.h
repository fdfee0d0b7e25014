// Widgets that show a text, in the typeface or in a bitmap font.
#pragma once

#include "engine/text/Lettering.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget, public TextSource {
public:
    static constexpr float kDefaultFontSize = 24;

    static Text* create(std::string_view text = {}, float fontSize = kDefaultFontSize) {
        return make<Text>(text, trueTypeFont(fontSize));
    }
    bool init(std::string_view text, FontPtr font);

    std::string getText() const override { return _lettering.getText(); }
    void setText(std::string_view text);
    void setFont(FontPtr font);
    void setAlignment(TextAlign alignment) { _lettering.setAlignment(alignment); }
    void setOutline(Color color) { _lettering.setOutline(color); }

    // With a size it wraps at words, from the top.
    void setContentSize(Vec2 size) override;
    // How much room the text takes, which may be more than a size that was given.
    Vec2 getTextSize() const { return _lettering.size(); }

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;
    Widget* cloneSelf() const override { return copyInto(create()); }
    Text* copyInto(Text* copy) const;

private:
    FontPtr _font;
    Lettering _lettering;
};

class BitmapText : public Text {
public:
    static BitmapText* create(std::string_view text = {}, std::string_view fontFile = {}) {
        return make<BitmapText>(text, bitmapFont(fontFile));
    }

protected:
    Widget* cloneSelf() const override { return copyInto(create()); }
};

}  // namespace engine
