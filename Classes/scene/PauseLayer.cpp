/*
 * Puts up the pause menu and turns its four buttons into actions; each handler acts only on what
 * popup::isTap() accepts. Resuming goes through HudLayer, which is reached as a shared instance,
 * and then the popup removes itself.
 */
#include "scene/PauseLayer.h"

#include "battle/HudLayer.h"
#include "data/ItemIds.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/Popup.h"
#include "services/GameGUIReader.h"
#include "shop/PurchaseLayer.h"

using namespace engine;

bool PauseLayer::init() {
    // Without its layout the battle could not be resumed, so the popup does not open and the battle is not paused.
    Widget* root = GameGUIReader::tryLoad("PopUI_Pause.ExportJson");
    if (!root) return false;
    popup::addDim(this);
    popup::addCentredLayout(this, root);
    root->child<ImageView>("mian_bg")->enableNineSlice();
    popup::bind(root, "pause_btn_go", this, &PauseLayer::touchGoButton);
    popup::bind(root, "pause_btn_exit", this, &PauseLayer::touchExitButton);
    popup::bind(root, "btn_boom", this, &PauseLayer::touchBoomButton);
    popup::bind(root, "btn_protect", this, &PauseLayer::touchProtectButton);
    return true;
}

void PauseLayer::touchGoButton(Ref*, TouchEventType type) {
    if (!popup::isTap(type)) return;
    // The battle is resumed first, since the popup may be gone once it has left its parent.
    HudLayer::getInstance()->resumeGame();
    removeFromParent();
}

void PauseLayer::touchExitButton(Ref*, TouchEventType type) {
    if (popup::isTap(type)) popSceneOnceReady(this, Waiting::Frozen);
}

void PauseLayer::touchBoomButton(Ref*, TouchEventType type) {
    // The shield button ends up here too, so both offer the same pack.
    if (popup::isTap(type)) PurchaseLayer::open(this, item::kSupremePack, "", 10);
}
