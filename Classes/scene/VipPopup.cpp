/*
 * Builds a dim layer with an unfolding panel that holds the content and two buttons. The buttons
 * pass taps to the answers given by the caller, who also has to remove the window. Positions are
 * offsets from the middle of the screen.
 */
#include "scene/VipPopup.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "scene/Popup.h"
#include "services/GameButton.h"
#include "services/ResMgr.h"

using namespace engine;

namespace {

void addButton(Node* panel, const char* picture, const char* name, Vec2 offset, OfferPopup::Answer answer) {
    // Order 1 keeps the buttons above content that is added later at order 0.
    GameButton* button = panel->addChild(GameButton::create(picture), 1);
    button->setName(name);
    button->setUse(Node::Use::Read);
    button->setPosition(popup::screenCentre() + offset);
    button->onTap(std::move(answer));
}

}  // namespace

bool OfferPopup::init(Answer onClose, Answer onClaim) {
    ColorLayer::init(kBlack, popup::kOfferDimOpacity);
    swallowTouches();
    setUse(Use::HidesBeneath);
    frames().addSheet("PopUI5.plist");

    panel = addChild(Layer::create());
    popup::unfold(panel);
    addContent(Sprite::create("free_bg.png"), {0, 0});
    addButton(panel, "vip_cancle.png", "offer_close", {-265, 185}, std::move(onClose));
    addButton(panel, "free_ok.png", "offer_claim", {0, -150}, std::move(onClaim));
    return true;
}

Node* OfferPopup::addContent(Node* node, Vec2 offset) {
    node->setPosition(popup::screenCentre() + offset);
    node->setUse(Use::Read);
    return panel->addChild(node, 0);
}

bool VipPopup::init(Answer onClose, Answer onClaim) {
    // Has to come first, since it makes the panel that addContent fills.
    OfferPopup::init(std::move(onClose), std::move(onClaim));
    addContent(Sprite::create("vip_context.png"), {0, 40});
    addContent(Sprite::create("vip_title.png"), {0, 190});
    addContent(Text::create(ResMgr::getInstance()->getString("vip_context"), 24), {0, -60})->setColor({0, 216, 255});
    return true;
}

// Each round lasts a second: half to stretch to 1.1 by 0.9, half to return. It never ends by
// itself, so it must be stopped by its tag.
Action VipPopup::buttonPulse() {
    return forever(sequence(sineOut(scaleTo(0.5f, 1.1f, 0.9f)), sineInOut(scaleTo(0.5f, 1, 1)))).tagged(kPulseTag);
}
