#include "scene/PointingHand.h"

#include <array>

#include "engine/Engine.h"
#include "engine/base/Placement.h"

using namespace engine;

namespace pointing_hand {

namespace {

// Clockwise in degrees from pointing down: from above first, since most targets lie at the foot of the screen, then
// ever further about the target.
constexpr std::array kTurns{0.f, 40.f, -40.f, 80.f, -80.f, 120.f, -120.f, 180.f};

}  // namespace

Sprite* create() {
    Sprite* hand = Sprite::create("ui/guide.png");
    hand->setAnchorPoint(kFingertip);
    hand->setName("hand");
    hand->setUse(Node::Use::Read);
    return hand;
}

Rect pointAt(Sprite& hand, const Rect& target, std::span<const Rect> keepInView, float scale) {
    const Vec2 size = hand.getContentSize() * scale;
    const Pointing way =
        engine::pointAt(target, {-kFingertip * size, size}, kTurns, {{0, 0}, visibleSize()}, keepInView);
    hand.setPosition(way.tip);
    hand.setRotation(way.turn);
    return way.box;
}

}  // namespace pointing_hand
