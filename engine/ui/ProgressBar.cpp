/*
 * Shows part of a picture by cutting the source and the target rectangle down by the same share,
 * so the picture is revealed and not squeezed. The percentage is clamped on its way in, and `draw`
 * turns it into a share along one axis.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {

bool ProgressBar::init(const Picture& picture, Fill fill) {
    _fill = fill;
    return Sprite::init(picture);
}

void ProgressBar::setPercent(float percent) {
    _percent = clampPercent(percent);
}

void ProgressBar::draw(Renderer& renderer, const Mat4& transform) {
    const Vec2 share = _fill == Fill::FromLeft ? Vec2(_percent / 100, 1) : Vec2(1, _percent / 100);
    drawShare(renderer, transform, getPicture(), share, *this, getProgram());
}

Action progressFromTo(float seconds, float from, float to) {
    const auto begin = [from, to](Node& node) {
        // On a node of another class the cast gives null, and the action runs its time without
        // effect.
        return [from, to, bar = dynamic_cast<ProgressBar*>(&node)](float t) {
            if (bar) bar->setPercent(std::lerp(from, to, t));
        };
    };
    return tween(seconds, begin, [=] { return progressFromTo(seconds, to, from); });
}

float clampPercent(float percent) {
    // A comparison with NaN is false, so NaN ends up as 0.
    return percent > 0 ? std::min(percent, 100.f) : 0;
}

void drawShare(Renderer& renderer, const Mat4& transform, const Picture& picture, Vec2 share, const Node& owner,
               ShaderProgram* program) {
    if (!picture) return;
    const Vec2 size = picture.size() * share;
    // The picture's y runs down, so its bottom share starts at the end less the height: for a
    // picture 100 high at y 20, a share of 0.3 starts at 120 - 30 = 90.
    const Picture part{picture.texture, {{picture.rect.origin.x, picture.rect.end().y - size.y}, size}};
    renderer.drawPicture(part, transform, {{}, owner.getContentSize() * share},
                         Paint(owner.getDisplayedColor(), owner.getDisplayedOpacity()), program);
}

}  // namespace engine
