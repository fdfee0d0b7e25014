// Menu items that click when they are activated.
#pragma once

#include "engine/ui/Menu.h"

// A menu item that clicks and takes its action either as a callback or as a target with a member
// function.
class GameMenuItem : public engine::MenuItem {
public:
    static GameMenuItem* create(Callback callback = {}) { return engine::make<GameMenuItem>(std::move(callback)); }
    // The target is held as a bare pointer, so it must outlive the item's last activation. Owner
    // is separate from Target so that a member function inherited from a base class fits too.
    template <class Target, class Owner>
    static GameMenuItem* create(Target* target, void (Owner::*selector)(engine::Ref*)) {
        return create(std::bind_front(selector, target));
    }

    void activate() override;
};

// Adds the same click to an item drawn with a node for each state; its overloads all end in the
// first create.
class GameMenuItemSprite : public engine::MenuItemSprite {
public:
    static GameMenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = {}) {
        return engine::make<GameMenuItemSprite>(normal, selected, disabled, std::move(callback));
    }
    // Passes null as the disabled node.
    static GameMenuItemSprite* create(Node* normal, Node* selected, Callback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    template <class Target, class Owner>
    static GameMenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Target* target,
                                      void (Owner::*selector)(engine::Ref*)) {
        return create(normal, selected, disabled, Callback(std::bind_front(selector, target)));
    }
    template <class Target, class Owner>
    static GameMenuItemSprite* create(Node* normal, Node* selected, Target* target,
                                      void (Owner::*selector)(engine::Ref*)) {
        return create(normal, selected, nullptr, target, selector);
    }

    void activate() override;
};
