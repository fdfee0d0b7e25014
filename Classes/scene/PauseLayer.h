// The popup over a paused battle: resume, leave, or stock up on strikes and shields.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class PauseLayer : public engine::Layer {
public:
    static PauseLayer* create() { return engine::make<PauseLayer>(); }
    bool init();

    void touchGoButton(engine::Ref* sender, engine::TouchEventType type);
    void touchExitButton(engine::Ref* sender, engine::TouchEventType type);
    void touchBoomButton(engine::Ref* sender, engine::TouchEventType type);
    void touchProtectButton(engine::Ref* sender, engine::TouchEventType type) { touchBoomButton(sender, type); }
};
