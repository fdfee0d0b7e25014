/*
 * On release, a button with a handler plays the click and then calls it; one without stays silent.
 */
#include "services/GameButton.h"

#include "services/GameUtils.h"

using namespace engine;

const WidgetFactory::Registration GameButton::__Type(kClassName, createInstance);

void GameButton::releaseUpEvent() {
    const TouchCallback handler = getTouchCallback() ? getTouchCallback() : getTouchSelector();
    if (!handler) return;
    GameUtils::playEffect(kClickSound);
    handler(this, TouchEventType::Ended);
}
