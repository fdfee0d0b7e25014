// The hub, which stays at the root of the scene stack once the title has been left.
#pragma once

#include "engine/scene/Layer.h"

class MainLayer : public engine::Layer {
public:
    static engine::Scene* scene();
    static MainLayer* create() { return engine::make<MainLayer>(); }
    // Null unless the hub is the running scene.
    static MainLayer* running();
    bool init();

    // Brings the hub up to date, on entry and on a return to the foreground.
    void enterLayer();

protected:
    void onEnter() override { enterLayer(); }
};
