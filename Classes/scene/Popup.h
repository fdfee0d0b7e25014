// What the screens and popups have in common: dimming, centred layouts and unfolding.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace popup {

inline constexpr int kDimOpacity = 180;
inline constexpr int kOfferDimOpacity = 188;
inline constexpr int kZOrder = 100;  // of a popup on the screen that opens it
inline constexpr engine::Color kUnavailableTint{125, 125, 125};

engine::Vec2 screenCentre();

// Darkens the screen behind the parent's other children (z -1), and keeps every touch from what lies beneath.
engine::ColorLayer* addDim(engine::Node* parent, int opacity = kDimOpacity);

// Loads a layout and adds its root with its middle at the middle of the screen.
engine::Widget* addCentredLayout(engine::Node* parent, const char* file, int z = 0);
engine::Widget* addCentredLayout(engine::Node* parent, engine::Widget* root, int z = 0);

// Gives the button of that name, a direct child of `parent`, a member of `owner` as its handler, and returns it.
template <class Owner>
engine::Widget* bind(const engine::Node* parent, std::string_view name, Owner* owner,
                     void (Owner::*handler)(engine::Ref*, engine::TouchEventType)) {
    auto* button = parent->child<engine::Widget>(name);
    button->onTouch(owner, handler);
    return button;
}

// A release that may be acted on. A purchase shuts out new touches, but not a finger that was down before it began.
bool isTap(engine::TouchEventType type);

// Opens a node from the horizontal line through its anchor, in 0.3 s.
void unfold(engine::Node* node, float delaySeconds = 0);
// The same, but nearly open at once.
void snapOpen(engine::Node* node);

}  // namespace popup
