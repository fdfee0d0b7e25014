// The popup in which the six skills that all planes share are raised.
#pragma once

#include "data/PlaneManager.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "scene/SavedStateWatch.h"

class PlaneUpdateLayer : public engine::Layer {
public:
    enum class Shop { Gold = 1 };

    static PlaneUpdateLayer* create() { return engine::make<PlaneUpdateLayer>(); }
    bool init();

    // The gold price of the level after `level`. The top level prices as the one below it.
    static int getCostInfo(int skill, int level);
    void updateInfo();

    // The sender is a node whose tag names the skill: 136 is the strike.
    void touchBuyGoldButton(engine::Ref* sender, engine::TouchEventType type);
    void touchBuyRmbButton(engine::Ref* sender, engine::TouchEventType type);
    void touchBackButton(engine::Ref* sender, engine::TouchEventType type);
    void removeSelf() { removeFromParent(); }

    void update(float dt) override;

    _PlaneSkillLv m_skillLv{};

private:
    engine::Widget* itemOf(int skill) const;
    void updateItem(int skill);
    void showMoveAni();
    void showShop(Shop kind);

    engine::Widget* m_rootWidget = nullptr;
    int m_shownGold = 0;
    SavedStateWatch m_shownState;
};
