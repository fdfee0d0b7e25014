/*
 * Turns touches into presses, and presses into events. `touchBegan` notes the finger and the drag
 * view around the widget; `touchMoved` then either keeps the widget pressed or leaves the finger
 * to that view, and `touchEnded` clears the press before it raises the last event. The event
 * methods lead by default to `notify`, which calls both handlers.
 */
#include "engine/ui/Widget.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Assets.h"
#include "engine/ui/DragView.h"
#include "engine/ui/Timelines.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.95f;

}  // namespace

struct Widget::Press {
    int finger;
    RefPtr<DragView> view;     // which slides if the finger drags
    bool becameDrag = false;  // the widget has been cancelled, and only passes the finger on
};

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    setCascading(true);
}

// Defined here because `Press` and `Timelines` are incomplete in the header, and a `unique_ptr`
// needs the full type to delete its object.
Widget::~Widget() = default;

void Widget::onTap(std::function<void()> callback) {
    onTouch([callback = std::move(callback)](Ref*, TouchEventType type) {
        if (type == TouchEventType::Ended) callback();
    });
}

void Widget::setTouchEnabled(bool enabled) {
    if (std::exchange(_touchEnabled, enabled) == enabled) return;
    if (enabled) return listen();
    stopListeningToTouches();
    endPress();
}

void Widget::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    // Cleared directly, so that the look is refreshed once. The press itself lasts: if the finger
    // lifts while the widget is disabled, the touch ends as cancelled, unless it had become a
    // drag.
    _pressed = false;
    refreshLook();
}

void Widget::setContentSize(Vec2 size) {
    _hasOwnSize = true;
    Node::setContentSize(size);
}

void Widget::fitTo(Vec2 size) {
    if (!_hasOwnSize) Node::setContentSize(size);
}

Widget* Widget::clone() const {
    Widget* copy = cloneSelf();
    copy->setName(getName());
    copy->setTag(getTag());
    copy->setZOrder(getZOrder());
    copy->setPosition(getPosition());
    copy->setAnchorPoint(getAnchorPoint());
    if (_hasOwnSize) copy->setContentSize(getContentSize());
    // Does nothing if the line above gave the copy a size. Otherwise the copy takes on the same
    // size but still counts as having none of its own, so later content can resize it.
    copy->fitTo(getContentSize());
    copy->setScale3D(getScale3D());
    copy->setRotation3D(getRotation3D());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->setVisible(isVisible());
    copy->setTouchEnabled(_touchEnabled);
    copy->setUse(getUse());
    copy->setEnabled(_enabled);
    for (const RefPtr<Node>& child : getChildren()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) copy->addChild(widget->clone());
    }
    return copy;
}

void Widget::playTimeline(std::string_view name) {
    if (!_timelines || !_timelines->play(name, *this)) reportMissing(name, "no such timeline");
}

void Widget::setTimelines(std::unique_ptr<Timelines> timelines) {
    _timelines = std::move(timelines);
}

Mat4 Widget::squeezed(const Mat4& transform) const {
    if (!_pressed) return transform;
    const Vec3 middle(getContentRect().centre(), 0);
    // Read from the right: the middle goes to the origin, is scaled there and goes back, so it
    // stays in place. With the middle at (50, 20), the corner (0, 0) moves to (2.5, 1).
    return glm::translate(glm::scale(glm::translate(transform, middle), Vec3(kPressedScale)), -middle);
}

void Widget::onEnter() {
    // Clean-up ends a node's listener, but a widget that is added again should work again.
    if (_touchEnabled && !getTouchListening()) listen();
}

void Widget::onExit() {
    endPress();
}

void Widget::listen() {
    listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                     .moved = [this](const Touch& touch) { touchMoved(touch); },
                     .ended = [this](const Touch& touch) { touchEnded(touch, true); },
                     .cancelled = [this](const Touch& touch) { touchEnded(touch, false); }});
}

bool Widget::isUnder(Vec2 point) const {
    // The walk starts at the widget itself. One disabled widget on the way up refuses the touch,
    // as does a clipping one that does not contain the point; nodes that are not widgets are
    // passed over.
    for (const Node* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget) continue;
        if (!widget->_enabled || (widget->clipsChildren() && !widget->containsWorldPoint(point))) return false;
    }
    return isVisibleInTree() && containsWorldPoint(point);
}

bool Widget::isPressedBy(const Touch& touch) const {
    return _press && _press->finger == touch.finger;
}

DragView* Widget::findDragView() {
    for (Node* node = this; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<DragView*>(node)) return view;
    }
    return nullptr;
}

bool Widget::touchBegan(const Touch& touch) {
    if (!isUnder(touch.location)) return false;
    // A second finger does nothing, here or beneath.
    if (_press && !isPressedBy(touch)) return true;
    // Still set only if the same finger begins again without having ended; its view is then let go
    // before it is grabbed anew.
    endPress();
    // The search includes the widget itself, so a drag view finds itself.
    DragView* view = findDragView();
    _press = std::make_unique<Press>(Press{touch.finger, view && view->grab() ? view : nullptr});
    setPressed(true);
    pushDownEvent();
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    if (!isPressedBy(touch)) return;
    // Holds the view by its own reference, because handlers called from `follow` may end the press
    // that held it.
    const RefPtr<DragView> view = _press->view;
    const bool dragsAnother = view && view->follow(touch) && view != this;
    // The view's handler may have ended the press.
    if (!_press || _press->becameDrag) return;
    // Once this is true, later moves return above and the end raises nothing, so the cancel event
    // is raised once. A view that drags itself is not cancelled.
    _press->becameDrag = dragsAnother;
    setPressed(!dragsAnother && isUnder(touch.location));
    dragsAnother ? cancelUpEvent() : moveEvent();
}

void Widget::touchEnded(const Touch& touch, bool lifted) {
    if (!isPressedBy(touch)) return;
    // Both are read before `endPress`, which clears them.
    const bool becameDrag = _press->becameDrag, released = lifted && _pressed && isUnder(touch.location);
    endPress();
    if (!becameDrag) released ? releaseUpEvent() : cancelUpEvent();
}

void Widget::endPress() {
    // Moved out first, so that code called from the lines below finds no press, and a nested call
    // does not let the view go twice. No touch event is raised here.
    const std::unique_ptr<Press> press = std::move(_press);
    setPressed(false);
    if (press && press->view) press->view->letGo();
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) refreshLook();
}

void Widget::notify(TouchEventType type) {
    // Copies, since a handler may replace itself.
    for (const TouchCallback& handler : {_touchCallback, _touchSelector}) {
        if (handler) handler(this, type);
    }
}

}  // namespace engine
