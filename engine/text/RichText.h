// A text made of runs, each with its own colour and size. It is anchored at its middle.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Lettering.h"

namespace engine {

class RichText : public Node, public TextSource {
public:
    struct Element {
        int tag = 0;
        Color color;
        int opacity = 255;
        std::string text;
        std::string fontName;  // every name gives the package's one typeface
        float fontSize = 24;
    };

    static RichText* create() { return make<RichText>(); }
    RichText();

    void append(Element element);
    const std::vector<Element>& getElements() const { return _elements; }
    std::string getText() const override { return _lettering.getText(); }

    // Until it is given a size it is one line, as large as its content. With one it wraps at words from the top left.
    void setContentSize(Vec2 size) override;
    // How much room the text takes, which may be more than a size that was given.
    Vec2 getTextSize() const { return _lettering.size(); }

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    std::vector<Element> _elements;
    Lettering _lettering;
    bool _sized = false;
};

}  // namespace engine
