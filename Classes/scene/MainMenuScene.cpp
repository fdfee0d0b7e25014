#include "scene/MainMenuScene.h"

#include "services/GameUtils.h"
#include "services/SoundsMgr.h"
#include "services/ToolsUtil.h"

using namespace engine;

Scene* MainMenuScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool MainMenuScene::init() {
    ToolsUtil::initRandomNumber();
    SoundsMgr::getInstance()->setSoundFilePath("sounds");
    GameUtils::playBackgroundMusic("game_bg.ogg", true);
    return true;
}
