// The title screen, with which every run of the game begins: two planes fly in, the logo opens, and a touch leads on.
#pragma once

#include <numbers>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/skeleton/Skeleton.h"

class Plane;

class MainMenuScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    // Starts decoding what the first frame shows, so that it is ready by the time the window is.
    static void readAhead();
    static MainMenuScene* create() { return engine::make<MainMenuScene>(); }
    bool init();

    void update(float dt) override;

private:
    void showPlaneAni();
    void flyPurplePlanePast();
    void flyRedPlaneIn();
    void showSky();
    void showTouchToStart();

    void initTitleAni();
    void showTitleAni();
    void playTitleCrushSound();
    void onAnimationEvent(engine::Skeleton* skeleton, engine::MovementEvent event, const std::string& movement);

    void onTouchEnded();
    void startgame_callback();

    Plane* menuPlane = nullptr;
    float bobPhase = std::numbers::pi_v<float> / 2;
    engine::Node* touchStartSprite = nullptr;  // touches count once it is visible
    engine::Skeleton* titleArmature = nullptr;
};
