// The popup that switches the music and the sound effects, and shows the game's version.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/CheckBox.h"

class PlaneSettingLayer : public engine::Layer {
public:
    static PlaneSettingLayer* create() { return engine::make<PlaneSettingLayer>(); }
    bool init();

    void selectMusicState(engine::Ref* sender, engine::CheckBoxEventType type);
    void selectEffectState(engine::Ref* sender, engine::CheckBoxEventType type);
    void touchCloseButton(engine::Ref* sender, engine::TouchEventType type);
    void removeSelf() { removeFromParent(); }
};
