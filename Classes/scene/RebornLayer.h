// The popup that offers a revive when the plane is destroyed. When its count runs out the player has given up.
#pragma once

#include <string>

#include "battle/BattleCodes.h"
#include "scene/CountDownLayer.h"

class RebornLayer : public CountDownLayer {
public:
    // What the tutorial passes to startGame for its super revive.
    static constexpr char kGuideRevive[] = "revive_guide";

    static RebornLayer* create() { return engine::make<RebornLayer>(); }
    bool init();

    void countDownCB(float dt) override;
    void touchLeftButton(engine::Ref* sender, engine::TouchEventType type) override;
    void touchRightButton(engine::Ref* sender, engine::TouchEventType type) override;

    // Spends a revive of the kind that was chosen, whatever the item, unless that is kGuideRevive.
    // The HUD gets one answer only: the first of these two.
    void startGame(std::string_view itemId);
    void gameOver();

private:
    void touchRevive(const char* reviveId, engine::TouchEventType type);
    void answer(ReliveChoice choice);

    std::string chosenReviveId;
};
