// A view whose children are pages side by side: it is dragged sideways, and comes to rest on one of them.
#pragma once

#include "engine/ui/DragView.h"

namespace engine {

enum class PageEventType { Turning };

class PageView : public DragView {
public:
    using Callback = std::function<void(Ref* sender, PageEventType)>;

    static PageView* create(Vec2 size = {}) { return make<PageView>(size); }
    PageView() : DragView({1, 0}) {}

    // Puts a page, usually a panel, to the right of the others, and returns it.
    template <class T>
    T* addPage(T* page) {
        page->setAnchorPoint({0, 0});
        page->setPosition({getPageCount() * getContentSize().x, 0});
        return addChild(page, 0);
    }
    int getPageCount() const { return static_cast<int>(getChildren().size()); }
    // The page that it shows, or is on its way to.
    int getCurrentPage() const { return _page; }
    // Raises the turning event on arrival, also if that page is shown already. A page out of range is ignored.
    void scrollToPage(int page);

    void onPageTurn(Callback callback) { _callback = std::move(callback); }
    template <class Target, class Selector>
    void onPageTurn(Target* target, Selector selector) {
        onPageTurn(std::bind_front(selector, target));
    }

protected:
    void onDrag(float distance) override;
    void onDragEnd(float speed) override;
    Widget* cloneSelf() const override { return copyInto(create()); }

private:
    Callback _callback;
    int _page = 0;
};

}  // namespace engine
