// A menu and its items: the one under the finger is selected, and is activated if the finger lifts there.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

// Anchored at its middle.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    MenuItem();
    bool init(Callback callback);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return _selected; }

    // Calls the callback, unless the item is disabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();

protected:
    virtual void refreshLook() {}

private:
    Callback _callback;
    bool _enabled = true, _selected = false;
};

// As large as its normal picture, which stands in for either of the others that is null. All three are centred.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = {}) {
        return make<MenuItemSprite>(normal, selected, disabled, std::move(callback));
    }
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

protected:
    void refreshLook() override;

private:
    RefPtr<Node> _normalPicture, _selectedPicture, _disabledPicture;
};

// It lies at the origin and has no size; its items are its children.
class Menu : public Node {
public:
    static Menu* create(std::initializer_list<MenuItem*> items) { return make<Menu>(items); }
    bool init(std::initializer_list<MenuItem*> items);

protected:
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);
    bool touchBegan(const Touch& touch);
    void touchEnded(const Touch& touch, bool lifted);
    void letGo();

    RefPtr<MenuItem> _selection;
    std::optional<int> _finger;
};

}  // namespace engine
