// A view that scrolls its children vertically, and coasts when it is flung. It starts at the top.
#pragma once

#include "engine/ui/DragView.h"

namespace engine {

enum class ScrollEventType { Scrolling };

class ScrollView : public DragView {
public:
    using Callback = std::function<void(Ref* sender, ScrollEventType)>;

    static ScrollView* create(Vec2 size = {}) { return make<ScrollView>(size); }
    ScrollView() : DragView({0, 1}) {}

    // Both keep the distance from the top. The inner position's y runs from (height - inner height) there to 0.
    void setContentSize(Vec2 size) override;
    void setInnerHeight(float height);
    // 0 is the top, 100 the bottom.
    void jumpToPercent(float percent);

    // Called whenever a drag, its coasting or a jump has moved the children.
    void onScroll(Callback callback) { _callback = std::move(callback); }
    template <class Target, class Selector>
    void onScroll(Target* target, Selector selector) {
        onScroll(std::bind_front(selector, target));
    }

protected:
    void onGrab() override;
    void onDrag(float distance) override { scrollTo(getInnerPosition().y + distance); }
    void onDragEnd(float speed) override;
    Widget* cloneSelf() const override;

private:
    float topY() const;
    void resize(Vec2 size, float innerHeight);
    bool scrollTo(float y);

    Callback _callback;
    float _innerHeight = 0;
};

}  // namespace engine
