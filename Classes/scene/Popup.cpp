#include "scene/Popup.h"

#include <limits>

#include "engine/Engine.h"
#include "services/GameGUIReader.h"
#include "shop/PurchaseLayer.h"

using namespace engine;

namespace popup {

Vec2 screenCentre() {
    return visibleSize() / 2.f;
}

ColorLayer* addDim(Node* parent, int opacity) {
    ColorLayer* dim = parent->addChild(ColorLayer::create(kBlack, opacity), -1);
    dim->swallowTouches();
    dim->setUse(Node::Use::HidesBeneath);
    return dim;
}

Widget* addCentredLayout(Node* parent, const char* file, int z) {
    return addCentredLayout(parent, GameGUIReader::load(file), z);
}

Widget* addCentredLayout(Node* parent, Widget* root, int z) {
    parent->addChild(root, z);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition(screenCentre());
    return root;
}

bool isTap(TouchEventType type) {
    return type == TouchEventType::Ended && !PurchaseLayer::getCurPurchaseLayer();
}

void leaveOnceReady(Node* screen, std::function<bool()> ready, std::function<void()> leave) {
    constexpr int kMostSteps = 24;
    if (screen->getChildByName("leaving")) return;
    Node* waiting = screen->addChild(Node::create(), std::numeric_limits<int>::max());
    waiting->setName("leaving");
    waiting->swallowTouches();
    director().input().cancelTouches();  // as a change of screen does: a finger already down starts nothing either
    auto tryToLeave = [waiting, ready = std::move(ready), leave = std::move(leave), steps = 0]() mutable {
        if (!ready() && ++steps < kMostSteps) return false;
        leave();
        waiting->removeFromParent();
        return true;
    };
    if (!tryToLeave()) waiting->every(0, [tryToLeave = std::move(tryToLeave)](float) mutable { tryToLeave(); });
}

void leaveBattleOnceReady(Node* screen, bool toBottom, std::function<void()> leave) {
    if (screen->getChildByName("leaving")) return;
    // Set aside first, so that no step holds both the battle's pictures and those of the screen it goes to.
    textures().setAsideUndrawn();
    leaveOnceReady(
        screen, [toBottom] { return toBottom ? textures().readBackBottom() : textures().readBackBeneath(); },
        std::move(leave));
}

void unfold(Node* node, float delaySeconds) {
    node->setScaleY(0);
    node->run(sequence(delay(delaySeconds), sineOut(scaleTo(0.3f, 1, 1))));
}

void snapOpen(Node* node) {
    node->setScaleY(0);
    node->run(exponentialOut(scaleTo(0.3f, 1, 1)));
}

}  // namespace popup
