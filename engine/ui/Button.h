// A widget to press. It squeezes under the finger, and darkens too if it has no pressed picture.
#pragma once

#include "engine/text/Lettering.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget, public TextSource {
public:
    // Picture names; the normal picture stands in for one that is empty.
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {}) {
        return make<Button>(normal, pressed, disabled);
    }
    Button();
    bool init(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    void setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled);
    void setNormalPicture(std::string_view name);
    void setInsets(const Insets& insets) { _face->setInsets(insets); }
    // The node that shows the picture, to run a frame animation on. A press stops its actions.
    Sprite* getPictureNode() const { return _face; }

    // Shown in the title's own colour, or in a quiet one while the button is disabled and has a picture for that.
    void setTitle(std::string_view text, float fontSize, Color color = kWhite);
    std::string getText() const override { return _title.getText(); }

    void setContentSize(Vec2 size) override;
    void setProgram(ShaderProgram* program) override { _face->setProgram(program); }

protected:
    void refreshLook() override;
    void drawTree(Renderer& renderer, const Mat4& transform) override;
    Widget* cloneSelf() const override { return copyInto(create()); }
    Button* copyInto(Button* copy) const;

private:
    void showPicture();

    RefPtr<NineSlice> _face;
    Picture _normalPicture, _pressedPicture, _disabledPicture;
    Lettering _title, _disabledTitle;
};

}  // namespace engine
