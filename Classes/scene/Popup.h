// What the screens and popups have in common: dimming, unfolding, layouts and button handlers.
#pragma once

#include "engine/scene/Layer.h"

namespace popup {

inline constexpr int kDimOpacity = 180;
inline constexpr int kOfferDimOpacity = 188;

engine::Vec2 screenCentre();

// Darkens the screen behind the parent's other children (z -1), and keeps every touch from what lies beneath.
engine::ColorLayer* addDim(engine::Node* parent, int opacity = kDimOpacity);

// Opens a node from the horizontal line through its anchor, in 0.3 s.
void unfold(engine::Node* node, float delaySeconds = 0);

}  // namespace popup
