// The window in which the game offers something, and the offer of the supreme pack that the VIP buttons open.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

// Dims the screen, takes every touch and unfolds a window with a close and a claim button. Neither removes it.
class OfferPopup : public engine::ColorLayer {
public:
    using Answer = std::function<void()>;

    static OfferPopup* create(Answer onClose, Answer onClaim) { return engine::make<OfferPopup>(onClose, onClaim); }
    bool init(Answer onClose, Answer onClaim);

    // Puts a node in the window, at an offset from its middle and beneath its buttons.
    engine::Node* addContent(engine::Node* node, engine::Vec2 offset);

private:
    engine::Layer* panel = nullptr;
};

class VipPopup : public OfferPopup {
public:
    static constexpr int kPulseTag = 110;

    static VipPopup* create(Answer onClose, Answer onClaim) { return engine::make<VipPopup>(onClose, onClaim); }
    bool init(Answer onClose, Answer onClaim);

    // What a VIP button runs until the player is VIP, tagged kPulseTag.
    static engine::Action buttonPulse();
};
