// The nearest layer of the backdrop: two tall tiles of wisps that pass over the battle, leapfrogging each other.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class BgLayer : public engine::Node {
public:
    // Which of the three backdrops, from 1, the battle that is set up has.
    static int idForBattle();
    // The layer is 1 to 3, from the farthest.
    static std::string pictureFile(int bgId, int layer);
    // A picture of one of the three far layers, which the battle scrolls round and round.
    static engine::Sprite* createPicture(int bgId, int layer);

    static BgLayer* create(int bgId) { return engine::make<BgLayer>(bgId); }
    bool init(int bgId);

    void update(float dt) override;

    // From one tile to the next.
    float getItemShowHeight() const { return itemShowHeight; }
    void setItemShowHeight(float height) { itemShowHeight = height; }

private:
    float itemShowHeight = 0;
    std::array<engine::Node*, 2> tiles{};
};
