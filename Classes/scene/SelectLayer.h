// The stage map: twelve chapters of four stages along one scrolling route, from which a stage is chosen and started.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/GiftIcon.h"

class SelectLayer : public engine::Layer {
public:
    enum class Shop { Stamina = 0 };

    static engine::Scene* scene();
    static SelectLayer* create() { return engine::make<SelectLayer>(); }
    bool init();
    // Decodes on other threads what the map shows as it opens, for the screen that opens it: true once all of it is
    // ready to be drawn.
    static bool prepareToOpen();

    // The first tap on a stage selects it, the second starts it.
    void touchStarButton(engine::Ref* sender, engine::TouchEventType type);
    void touchStartButton(engine::Ref* sender, engine::TouchEventType type);
    void touchBackButton(engine::Ref* sender, engine::TouchEventType type);
    void touchSkillButton(engine::Ref* sender, engine::TouchEventType type);
    void touchTiliBuyBigButton(engine::Ref* sender, engine::TouchEventType type);

    // Shows every stage as cleared, next or locked, from the saved progress.
    void updateIcon();
    void updateInfo();

protected:
    void onEnter() override;
    void drawTree(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    void initBackground();
    void initMap();
    void initPage(engine::Widget* page, int chapter);
    void initStage(engine::Widget* page, int stage);
    void initBoard();
    void initButtons();
    void initTuhaoGift();

    void scrollViewEvent(engine::Ref* sender, engine::ScrollEventType type);
    void followScroll();
    void keepCaptionsWhole();
    void keepSceneryNearView();
    void scrollToSelected();
    void showSelectAniByIdx(engine::Node* button, int stage);
    void showBoardOpen();
    void showShop(Shop kind);
    void onAnimationEvent(engine::Skeleton* armature, engine::MovementEvent type, const std::string& movement);

    // Stages are counted from 1; these lists hold stage s at s - 1. A button's tag is its stage.
    std::vector<engine::RefPtr<engine::Button>> stageButtons;
    std::vector<engine::RefPtr<engine::Widget>> stageBackgrounds;
    std::vector<engine::RefPtr<engine::LoadingBar>> progressBars;
    std::vector<engine::RefPtr<engine::Sprite>> sceneries;  // chapter c at c - 1
    // What is read on the route: the shown title of each chapter, and each stage's plate, with the words on it.
    std::vector<std::vector<engine::Node*>> captions;

    int passedId = 0;
    int selectedStage = 1;
    bool selectionReady = false;    // false while the map makes its own selection, which must start nothing
    bool placingView = false;       // while the view jumps to the selected stage, by way of the top

    engine::ScrollView* scrollView = nullptr;
    float lastInnerY = 0;
    engine::Sprite* background1 = nullptr;
    engine::Sprite* background2 = nullptr;
    engine::Sprite* marker = nullptr;
    engine::Widget* infoBoard = nullptr;
    engine::Text* levelLabel = nullptr;
    engine::Text* staminaLabel = nullptr;
    engine::Text* rewardLabel = nullptr;
    engine::Widget* buttonPanel = nullptr;
    GiftIcon* tycoonIcon = nullptr;
};
