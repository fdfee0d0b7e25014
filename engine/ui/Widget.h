// The base of everything that a layout holds: a node that can be pressed, disabled and cloned.
// It is anchored at its middle, and passes its tint and opacity on to its children.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class DragView;
class Timelines;

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType)>;

    static Widget* create() { return make<Widget>(); }
    Widget();
    ~Widget() override;

    // A widget has two handlers, a callback and a target with its selector, and calls both. Setting one does not make
    // it take touches; controls and scrolling views do from the start.
    void onTouch(TouchCallback callback) { _touchCallback = std::move(callback); }
    template <class Target, class Selector>
    void onTouch(Target* target, Selector selector) {
        _touchSelector = target && selector ? TouchCallback(std::bind_front(selector, target)) : nullptr;
    }
    // A callback for `Ended` alone.
    void onTap(std::function<void()> callback);

    // Whether it takes the touches that begin on it, and so keeps them from what lies beneath.
    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled);
    // A disabled widget takes no touch, nor do those within it.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return _pressed; }

    // Until it is given a size, a widget is as large as its picture or its text.
    void setContentSize(Vec2 size) override;

    // A copy of the widget and of the widgets within it, without handlers, actions or timelines.
    Widget* clone() const;

    // On the root of a layout: plays one of the layout's timelines, in place of any other.
    void playTimeline(std::string_view name);
    void setTimelines(std::unique_ptr<Timelines> timelines);

protected:
    // One is called for each phase of a touch, after the look has changed.
    virtual void pushDownEvent() { notify(TouchEventType::Began); }
    virtual void moveEvent() { notify(TouchEventType::Moved); }
    virtual void releaseUpEvent() { notify(TouchEventType::Ended); }
    virtual void cancelUpEvent() { notify(TouchEventType::Cancelled); }
    const TouchCallback& getTouchCallback() const { return _touchCallback; }
    const TouchCallback& getTouchSelector() const { return _touchSelector; }

    // Called when it is pressed, released, enabled or disabled.
    virtual void refreshLook() {}
    virtual bool clipsChildren() const { return false; }
    // Takes on the size of its content, unless it was given one.
    void fitTo(Vec2 size);
    bool hasOwnSize() const { return _hasOwnSize; }

    // A new widget of the same class, with what that class adds to a widget copied.
    virtual Widget* cloneSelf() const { return create(); }

    // `transform`, shrunk a little about the middle while the widget is pressed.
    Mat4 squeezed(const Mat4& transform) const;

    void onEnter() override;
    void onExit() override;

private:
    struct Press;

    void listen();
    bool isUnder(Vec2 point) const;
    bool isPressedBy(const Touch& touch) const;
    DragView* findDragView();
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch, bool lifted);
    void endPress();
    void setPressed(bool pressed);
    void notify(TouchEventType type);

    TouchCallback _touchCallback, _touchSelector;
    std::unique_ptr<Press> _press;
    std::unique_ptr<Timelines> _timelines;
    bool _touchEnabled = false, _enabled = true, _pressed = false, _hasOwnSize = false;
};

}  // namespace engine
