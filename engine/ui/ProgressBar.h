// A sprite that shows only a share of its picture.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressBar : public Sprite {
public:
    enum class Fill { FromLeft, FromBottom };

    // It starts full.
    static ProgressBar* create(std::string_view name, Fill fill = Fill::FromLeft) {
        return make<ProgressBar>(findPicture(name), fill);
    }
    bool init(const Picture& picture, Fill fill);

    float getPercent() const { return _percent; }
    void setPercent(float percent);  // kept within 0 to 100

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Fill _fill = Fill::FromLeft;
    float _percent = 100;
};

// Takes a progress bar from one percentage to another.
Action progressFromTo(float seconds, float from, float to);

// Within 0 to 100; what is not a number is 0.
float clampPercent(float percent);
// Draws the share of a picture, each way from its bottom left corner, over that share of the content of `owner`.
void drawShare(Renderer& renderer, const Mat4& transform, const Picture& picture, Vec2 share, const Node& owner,
               ShaderProgram* program = nullptr);

}  // namespace engine
