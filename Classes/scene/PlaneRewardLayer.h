// The popup that pays one day of the seven-day login reward.
#pragma once

#include "engine/scene/Layer.h"
#include "scene/RewardPanel.h"

class MainLayer;

class PlaneRewardLayer : public engine::Layer {
public:
    // `day` runs from 1 to 7.
    static PlaneRewardLayer* create(MainLayer* hub, int day) { return engine::make<PlaneRewardLayer>(hub, day); }
    bool init(MainLayer* hub, int day);

    void touchGetButton(engine::Ref* sender, engine::TouchEventType type);
    // Leads on to the first tutorial, or else to the gold for the hours away.
    void touchOKButton(engine::Ref* sender, engine::TouchEventType type);
    void removeSelf() { removeFromParent(); }

private:
    RewardPanel rewardPanel;
    MainLayer* mainLayer = nullptr;
    int shownDay = 1;
};
