// The title screen, with which every run of the game begins.
#pragma once

#include "engine/scene/Layer.h"

class MainMenuScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static MainMenuScene* create() { return engine::make<MainMenuScene>(); }
    bool init();
};
