/*
 * Places and opens popups: loading a layout by file name leads to the overload that takes a root
 * and centres it, while the dim and the two openings work on whatever node they are given and keep
 * no state.
 */
#include "scene/Popup.h"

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

void unfold(Node* node, float delaySeconds) {
    // Flattened at once, not after the delay, so the node stays unseen until it opens. It ends at
    // scale 1 on both axes.
    node->setScaleY(0);
    node->run(sequence(delay(delaySeconds), sineOut(scaleTo(0.3f, 1, 1))));
}

void snapOpen(Node* node) {
    node->setScaleY(0);
    node->run(exponentialOut(scaleTo(0.3f, 1, 1)));
}

}  // namespace popup
