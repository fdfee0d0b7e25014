// A pickup: a crystal or a power-up that an enemy has dropped.
#pragma once

#include "battle/GameEntity.h"

class ItemBase : public GameEntity {
public:
    static ItemBase* create(ItemKind kind) { return engine::make<ItemBase>(kind); }
    bool init(ItemKind kind);

    // Also shows a pickup that its ejection still hides.
    void stopEjection();

    ItemKind getItemId() const { return itemId; }
    void setItemId(ItemKind kind) { itemId = kind; }
    int getItemScore() const { return itemScore; }
    void setItemScore(int value) { itemScore = value; }
    // How fast it sinks, in units a second.
    float getItemSpeed() const { return itemSpeed; }
    void setItemSpeed(float speed) { itemSpeed = speed; }
    float getAttractRadius() const { return attractRadius; }
    void setAttractRadius(float distance) { attractRadius = distance; }

private:
    ItemKind itemId = ItemKind::PurpleCrystal;
    int itemScore = 0;
    float itemSpeed = 0;
    float attractRadius = 0;
};
