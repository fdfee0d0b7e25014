/*
 * Lets one finger at a time choose among a menu's items. The touch handlers find the item under
 * the finger and pass it to `select`, which keeps at most one item selected; lifting the finger on
 * that item activates it. Items turn each change of state into a look through `refreshLook`.
 */
#include "engine/ui/Menu.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setCascading(true);
}

bool MenuItem::init(Callback callback) {
    _callback = std::move(callback);
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
    refreshLook();
}

void MenuItem::activate() {
    if (_enabled && _callback) _callback(this);
}

void MenuItem::selected() {
    _selected = true;
    refreshLook();
}

void MenuItem::unselected() {
    _selected = false;
    refreshLook();
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    _normalPicture = normal;
    // A missing picture is replaced by the normal node itself, so several members may point to one
    // node.
    _selectedPicture = selected ? selected : normal;
    _disabledPicture = disabled ? disabled : normal;
    if (normal) setContentSize(normal->getContentSize());
    // This walks the arguments, not the members, so that a normal picture standing in for others
    // is added only once.
    for (Node* picture : {normal, selected, disabled}) {
        if (!addChild(picture)) continue;
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPosition(getContentSize() / 2.f);
    }
    refreshLook();
    return MenuItem::init(std::move(callback));
}

void MenuItemSprite::refreshLook() {
    const Node* shown = !isEnabled() ? _disabledPicture : isSelected() ? _selectedPicture : _normalPicture;
    for (Node* picture : {_normalPicture, _selectedPicture, _disabledPicture}) {
        // Nodes are compared, not states, so a node that serves two states gets the same answer
        // each time.
        if (picture) picture->setVisible(picture == shown);
    }
}

bool Menu::init(std::initializer_list<MenuItem*> items) {
    for (MenuItem* item : items) addChild(item);
    setCascading(true);
    listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                     .moved =
                         [this](const Touch& touch) {
                             // Sliding moves the selection to the item now under the finger, or
                             // clears it between items.
                             if (_finger == touch.finger) select(itemAt(touch.location));
                         },
                     .ended = [this](const Touch& touch) { touchEnded(touch, true); },
                     .cancelled = [this](const Touch& touch) { touchEnded(touch, false); }});
    return true;
}

void Menu::onExit() {
    // Leaving in mid-touch would otherwise keep the finger held, and `touchBegan` would then
    // select nothing for a new one.
    letGo();
}

MenuItem* Menu::itemAt(Vec2 point) const {
    // Goes from the last child back, so where items overlap the later one wins.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && item->isVisibleInTree() && item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == _selection) return;
    if (_selection) _selection->unselected();
    _selection = item;
    if (item) item->selected();
}

bool Menu::touchBegan(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    // A second finger on an item still returns true but changes nothing, and `touchEnded` ignores
    // it.
    if (item && !_finger) {
        _finger = touch.finger;
        select(item);
    }
    return item != nullptr;
}

void Menu::touchEnded(const Touch& touch, bool lifted) {
    if (_finger != touch.finger) return;
    // Holds the item while its callback runs, as that may remove it from the menu.
    const RefPtr<MenuItem> item = _selection;
    // The menu lets go before the callback runs, so the callback finds it ready for a new touch.
    letGo();
    // Looked up again because the item may have been disabled or hidden since the finger last
    // moved.
    if (lifted && item && item == itemAt(touch.location)) item->activate();
}

void Menu::letGo() {
    _finger.reset();
    select(nullptr);
}

}  // namespace engine
