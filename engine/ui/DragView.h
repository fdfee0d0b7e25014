// A clipping panel whose children a finger slides along one axis, also when it comes down on one of them.
// Sliding moves the panel's content rectangle over its own space, so the children keep their positions.
#pragma once

#include <cstdint>

#include "engine/ui/Panel.h"

namespace engine {

class DragView : public Panel {
public:
    // Where the origin of the children's space lies, from the view's bottom left corner.
    Vec2 getInnerPosition() const { return -getContentRect().origin; }

protected:
    explicit DragView(Vec2 axis);

    void setInnerPosition(Vec2 position) { setContentRect({-position, getContentSize()}); }

    // Distances, and speeds a second, are along the axis.
    virtual void onGrab() {}
    virtual void onDrag(float distance) = 0;
    virtual void onDragEnd(float speed) = 0;

private:
    // The widget that holds the finger reports it.
    friend class Widget;
    bool grab();                      // false if another finger has it
    bool follow(const Touch& touch);  // true once the touch has become a drag
    void letGo();
    float along(Vec2 from, Vec2 to) const;

    Vec2 _axis;
    float _speed = 0;
    std::int64_t _lastMoveStep = 0;
    bool _held = false, _dragging = false;
};

}  // namespace engine
