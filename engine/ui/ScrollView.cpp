/*
 * Moves the inner node between `topY` and 0 for drags, jumps and coasting, all of which go through
 * `scrollTo`, where the range is kept and the callback is called. A change of size goes through
 * `resize` instead, which calls no callback.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ProgressBar.h"

namespace engine {
namespace {

constexpr std::string_view kCoastingTimer = "coasting";
constexpr float kSpeedKeptEachStep = 0.95f;
// Units a second.
constexpr float kSlowestCoasting = 15, kFastestCoasting = 6000;

}  // namespace

void ScrollView::setContentSize(Vec2 size) {
    resize(size, _innerHeight);
}

void ScrollView::setInnerHeight(float height) {
    resize(getContentSize(), height);
}

void ScrollView::jumpToPercent(float percent) {
    stopTimer(kCoastingTimer);
    // With a height of 300 and an inner height of 1000 the top is at -700, so 25 percent lies at
    // -525.
    scrollTo(std::lerp(topY(), 0.f, clampPercent(percent) / 100));
}

void ScrollView::onGrab() {
    stopTimer(kCoastingTimer);
}

void ScrollView::onDragEnd(float speed) {
    const auto coast = [this, speed = std::clamp(speed, -kFastestCoasting, kFastestCoasting)](float dt) mutable {
        // The loss is per call and does not depend on `dt`. Coasting ends when it gets too slow,
        // or when an edge leaves `scrollTo` nothing to move.
        speed *= kSpeedKeptEachStep;
        if (std::abs(speed) < kSlowestCoasting || !scrollTo(getInnerPosition().y + speed * dt))
            stopTimer(kCoastingTimer);
    };
    every(0, coast, {.name = kCoastingTimer});
}

Widget* ScrollView::cloneSelf() const {
    ScrollView* copy = create();
    copy->setInnerHeight(_innerHeight);
    return copyInto(copy);
}

float ScrollView::topY() const {
    // Content shorter than the view gives 0, so the range shrinks to a point and nothing scrolls.
    return std::min(getContentSize().y - _innerHeight, 0.f);
}

void ScrollView::resize(Vec2 size, float innerHeight) {
    // Measured before the sizes change, since `topY` depends on both. At height 300, inner height
    // 1000 and y -600 this is 100; an inner height of 1500 then puts y at -1200 + 100 = -1100.
    const float fromTop = getInnerPosition().y - topY();
    DragView::setContentSize(size);
    _innerHeight = innerHeight;
    setInnerPosition({0, std::min(topY() + fromTop, 0.f)});
}

// False if there is no further to go.
bool ScrollView::scrollTo(float y) {
    y = std::clamp(y, topY(), 0.f);
    if (y == getInnerPosition().y) return false;
    setInnerPosition({0, y});
    if (_callback) _callback(this, ScrollEventType::Scrolling);
    return true;
}

}  // namespace engine
