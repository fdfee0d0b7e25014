#include "engine/ui/DragView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// A finger that wanders less than this is still tapping.
constexpr float kDragThreshold = 12;
// A finger that has rested this long when it lifts flings nothing.
constexpr int kRestSteps = 6;
// The weight of the latest move in the speed.
constexpr float kSpeedSmoothing = 0.6f;

}  // namespace

DragView::DragView(Vec2 axis) : _axis(axis) {
    setClipping(true);
    setTouchEnabled(true);
}

bool DragView::grab() {
    if (std::exchange(_held, true)) return false;
    _speed = 0;
    _lastMoveStep = director().getStepCount();
    onGrab();
    return true;
}

bool DragView::follow(const Touch& touch) {
    const std::int64_t now = director().getStepCount();
    const float seconds = std::max<std::int64_t>(now - std::exchange(_lastMoveStep, now), 1) * kStepSeconds;
    const float distance = along(touch.previous, touch.location);
    _speed = std::lerp(_speed, distance / seconds, kSpeedSmoothing);
    if (_dragging) {
        onDrag(distance);
    } else if (const float whole = along(touch.start, touch.location); std::abs(whole) >= kDragThreshold) {
        _dragging = true;
        onDrag(whole);
    }
    return _dragging;
}

void DragView::letGo() {
    _held = false;
    if (!std::exchange(_dragging, false)) return;
    onDragEnd(isRunning() && director().getStepCount() - _lastMoveStep < kRestSteps ? _speed : 0);
}

float DragView::along(Vec2 from, Vec2 to) const {
    const float distance = glm::dot(convertToNodeSpace(to) - convertToNodeSpace(from), _axis);
    return std::isfinite(distance) ? distance : 0;
}

}  // namespace engine
