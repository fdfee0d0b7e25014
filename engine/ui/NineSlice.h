// A sprite of any size whose corners keep theirs: the edges and the middle of its picture stretch.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// The borders of a picture that do not stretch. With none, all of it does.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets thirdsOf(Vec2 size) { return {size.x / 3, size.y / 3, size.x / 3, size.y / 3}; }
};

// Fills `place`, which a negative width mirrors. Borders too large for it shrink in proportion.
void drawSliced(Renderer& renderer, const Mat4& transform, const Picture& picture, const Insets& insets,
                const Rect& place, const Node& owner, ShaderProgram* program = nullptr);

class NineSlice : public Sprite {
public:
    // Its borders are a third of the picture each.
    static NineSlice* create(std::string_view name, Vec2 size) { return make<NineSlice>(findPicture(name), size); }
    bool init(const Picture& picture, Vec2 size);

    using Sprite::setPicture;
    // Keeps the content size.
    void setPicture(const Picture& picture) override;
    const Insets& getInsets() const { return _insets; }
    void setInsets(const Insets& insets) { _insets = insets; }

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Insets _insets;
};

}  // namespace engine
