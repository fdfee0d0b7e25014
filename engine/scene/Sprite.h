// A node that shows one picture, anchored at its middle.
#pragma once

#include "engine/render/Picture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // From a frame of a loaded sheet, or else a file. A name that is neither is reported and shows nothing.
    static Sprite* create(std::string_view name) { return create(findPicture(name)); }
    static Sprite* create(const Picture& picture) { return make<Sprite>(picture); }
    bool init(const Picture& picture);

    const Picture& getPicture() const { return _picture; }
    // The content size becomes the picture's.
    virtual void setPicture(const Picture& picture);
    void setPicture(std::string_view name) { setPicture(findPicture(name)); }
    // In pixels from the texture's top left. It may exceed a texture that repeats.
    void setTextureRect(const Rect& rect) { setPicture({_picture.texture, rect}); }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setProgram(ShaderProgram* program) override { _program = program; }

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;
    ShaderProgram* getProgram() const { return _program; }

private:
    Picture _picture;
    RefPtr<ShaderProgram> _program;
    bool _flippedX = false;
};

// Shows the pictures on a sprite one after another, and stays on the last.
Action animate(std::vector<Picture> pictures, float secondsEach);

}  // namespace engine
