/*
 * Both items click only while enabled, and leave the activation itself to their base class.
 */
#include "services/GameMenuItem.h"

#include "services/GameButton.h"
#include "services/GameUtils.h"

void GameMenuItem::activate() {
    if (isEnabled()) GameUtils::playEffect(kClickSound);
    MenuItem::activate();
}

void GameMenuItemSprite::activate() {
    if (isEnabled()) GameUtils::playEffect(kClickSound);
    MenuItemSprite::activate();
}
