// The tutorial. It lies over the screen that it teaches, takes every touch, and works that screen through the screen's
// own handlers. GuideLayer.cpp shows a step; GuideSteps.cpp is the script.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

class GuideLayer : public engine::Layer {
public:
    // `parent` is the screen being taught. The caller adds the layer to the tree.
    static GuideLayer* createWithIdx(engine::Node* parent, int step) { return engine::make<GuideLayer>(parent, step); }
    bool init(engine::Node* parent, int step) { return initWithIdx(parent, step); }
    bool initWithIdx(engine::Node* parent, int step);

    // Runs one step of the script. The caller has made it the current one.
    void guideStartWithIdx(int step);
    // Saves the current step.
    void guideEndWithIdx(int step);
    int getCurGuideIdx() const { return curGuideIdx; }

    void touchBuyButton(engine::Ref* sender, engine::TouchEventType type);
    void touchTuhaoButton(engine::Ref* sender, engine::TouchEventType type);

private:
    friend struct GuideScript;
    using Handler = void (GuideLayer::*)(engine::Ref*, engine::TouchEventType);

    static constexpr int kPackGiftStep = 0, kSlowTextStep = 6, kBoostGiftStep = 7;

    void initSpotlight();
    void registerTouch();
    void onTouchEnded(const engine::Touch& touch);
    bool waitsForSpotlight() const;
    bool hasBoostKit() const;
    void advance() { guideStartWithIdx(++curGuideIdx); }

    // `again`: the words for a player who has been through the step before.
    void showRichText(int step, bool again = false);
    void moveSpotlight(engine::Vec2 point);
    void removePanelDimming();
    void showGiftPanel(const char* picture, Handler onClaim);
    void showGudieTuhao();
    void removeGiftPanel();
    void closeStep();
    // Lays the speech and the hand where they leave in view what the step teaches, the spotlight's hole and the plane.
    void keepLessonInView();
    // What the step teaches and the player's plane, in a battle: what the speech and the hand must leave in view.
    std::vector<engine::Rect> taughtThings() const;

    engine::Widget* rootWidget = nullptr;  // the text panel
    engine::Node* storyText = nullptr;
    engine::Node* spotlightNode = nullptr;
    engine::Sprite* stencil = nullptr;
    engine::Sprite* rimSprite = nullptr;
    engine::Sprite* handSprite = nullptr;
    engine::Node* parentNode = nullptr;
    engine::Rect speechAtRest;  // the box and the portrait as the layout lays them
    engine::Vec2 speechRestY;   // of the box and of the portrait
    int curGuideIdx = 0;
};
