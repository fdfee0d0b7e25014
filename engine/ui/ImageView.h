// Widgets that show a picture: all of it, or a share of it from the left.
#pragma once

#include <optional>

#include "engine/ui/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create(std::string_view picture = {}) { return make<ImageView>(picture); }
    bool init(std::string_view picture);

    // A frame or a file. One that is missing is reported and shows nothing.
    void setPicture(std::string_view name);
    const Picture& getPicture() const { return _picture; }
    void setInsets(const Insets& insets) { _insets = insets; }
    // Slices the picture in thirds, unless it has insets already.
    void enableNineSlice();
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setProgram(ShaderProgram* program) override { _program = program; }

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;
    Widget* cloneSelf() const override;

private:
    Picture _picture;
    std::optional<Insets> _insets;
    RefPtr<ShaderProgram> _program;
    bool _flippedX = false;
};

class LoadingBar : public Widget {
public:
    static LoadingBar* create(std::string_view picture = {}) { return make<LoadingBar>(picture); }
    bool init(std::string_view picture);

    void setPicture(std::string_view name);
    float getPercent() const { return _percent; }
    void setPercent(float percent);  // kept within 0 to 100

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;
    Widget* cloneSelf() const override;

private:
    Picture _picture;
    float _percent = 100;
};

}  // namespace engine
