/*
 * Chooses the backdrop's pictures and keeps two tiles of its nearest layer circulating. `init`
 * stacks the tiles one spacing apart, and `update` lifts a tile that has sunk out of sight above
 * the other. The node does not move itself.
 */
#include "battle/BgLayer.h"

#include <fmt/format.h>

#include "battle/LoadingScene.h"
#include "data/ParamManager.h"
#include "engine/scene/Sprite.h"

using namespace engine;

int BgLayer::idForBattle() {
    // Scene 3 gives 1, scene 4 gives 2 and scene 5 gives 3.
    return LoadingScene::isExpedition() ? 2 : LoadingScene::m_curSceneId % 3 + 1;
}

std::string BgLayer::pictureFile(int bgId, int layer) {
    return fmt::format("bg/bg{}-{}.{}", bgId, layer, layer == 1 ? "jpg" : "png");
}

Sprite* BgLayer::createPicture(int bgId, int layer) {
    Sprite* picture = Sprite::create(pictureFile(bgId, layer));
    if (Texture* texture = picture->getPicture().texture) texture->repeatVertically();
    return picture;
}

bool BgLayer::init(int bgId) {
    const float scale = ParamManager::getBgScale(4);
    const float spacing = bgId == 1 ? 2.5f : bgId == 2 ? 3 : bgId == 3 ? 1 : 0;  // in tiles
    itemShowHeight = scale * 1024 * spacing;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        Sprite* tile = addChild(Sprite::create(pictureFile(bgId, 3)));
        tile->setAnchorPoint({0.5f, 0});
        tile->setPosition({0, i * itemShowHeight});
        tile->setScale(scale);
        tile->setFlippedX(bgId != 2 || i == 0);
        tiles[i] = tile;
    }
    startUpdates();
    return true;
}

void BgLayer::update(float) {
    for (Node* tile : tiles) {
        // The world position includes the parent's scale, so the height must be scaled too. The
        // lift below is in local units and needs none.
        const bool hasLeft = tile->convertToWorldSpace({}).y < -itemShowHeight * getParent()->getScale();
        if (hasLeft) tile->setPositionY(tile->getPosition().y + 2 * itemShowHeight);
    }
}
