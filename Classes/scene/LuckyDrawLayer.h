// The lucky draw: a ring of prizes round which a highlight runs. A prize is granted before its spin starts.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

class LuckyDrawLayer : public engine::Layer {
public:
    static constexpr int kCellCount = 14;
    static constexpr char kLayout[] = "PopUI_LuckyDraw.ExportJson";

    static LuckyDrawLayer* create() { return engine::make<LuckyDrawLayer>(); }
    bool init();

    void touchDrawOneButton(engine::Ref* sender, engine::TouchEventType type);
    void touchDrawTenButton(engine::Ref* sender, engine::TouchEventType type);
    void onLuckyDrawBack(engine::Ref* sender, engine::TouchEventType type);
    // Grants and shows a plane and nine more prizes, once the ten-draw pack has been obtained.
    void showTenDrawResult();

    // The cell that a roll from 0 to 100 draws.
    static int cellForRoll(float roll);
    // A cell's widget in a copy of kLayout.
    static engine::Widget* cellIn(const engine::Widget* root, int cell);

private:
    static int getLuckIdx();
    static void giveReward(int cell);

    void startSelectAnim();
    void selectAnimCB();
    void openLuckyResult();
    void updateText();
    void showDisplay(int cell);
    engine::Widget* getItemNode(int cell) const { return cellIn(rootWidget, cell); }
    engine::Vec2 getItemPosByIndex(int cell) const { return getItemNode(cell)->getWorldPosition(); }

    engine::Widget* rootWidget = nullptr;
    engine::Sprite* selectFrame = nullptr;
    int curIdx = 0;
    int totalSteps = 0;
    int stepCount = 0;
    int resultIdx = 0;
    bool canDraw = true;  // false from the start of a spin until its result shows
};
