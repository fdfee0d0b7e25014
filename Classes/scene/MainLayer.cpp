#include "scene/MainLayer.h"

#include "data/Codes.h"
#include "engine/scene/Director.h"
#include "services/GameUtils.h"

using namespace engine;

Scene* MainLayer::scene() {
    Scene* scene = Scene::create();
    scene->setTag(NodeTag::HubScene);
    scene->addChild(create());
    return scene;
}

MainLayer* MainLayer::running() {
    const Scene* scene = director().getRunningScene();
    if (!scene || scene->getTag() != static_cast<int>(NodeTag::HubScene)) return nullptr;
    return scene->getChildByTag<MainLayer>(NodeTag::Hub);
}

bool MainLayer::init() {
    setTag(NodeTag::Hub);
    return true;
}

void MainLayer::enterLayer() {
    GameUtils::playBackgroundMusic("game_bg.ogg", true);
}

MainLayer::~MainLayer() = default;

void MainLayer::onEnter() {
    enterLayer();
}

void MainLayer::onExit() {}
void MainLayer::updataInfo() {}
void MainLayer::updataTiliIcon() {}
void MainLayer::updataMissionInfo() {}
void MainLayer::updataVipBtn() {}
