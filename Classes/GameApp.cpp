/*
 * Brings the game up and follows the host's lifecycle. Start-up readies the store, saved data and
 * configuration in that order, hooks saving into the director's steps and then pushes the menu
 * scene. From then on the save file closes a step after each director step that has a running
 * scene, and its notices reach the player as toasts.
 */
#include "GameApp.h"

#include "data/Catalogue.h"
#include "data/GameConfig.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/save/SaveFile.h"
#include "engine/scene/Director.h"
#include "scene/MainLayer.h"
#include "scene/MainMenuScene.h"
#include "services/PlatBridge.h"
#include "services/ResMgr.h"
#include "shop/StoreEventHandler.h"
#include "store/Store.h"

using namespace engine;

namespace {

constexpr int kFirstPlayCharges = 2;

// A notice that matches none of the four tests keeps the write-failure text. Only the first "%s"
// is filled in, and a text without one is shown as it stands.
void tellPlayer(SaveNotice notice) {
    const char* key = "save_write_failed";
    if (notice == SaveNotice::Restored) key = "save_restored";
    if (notice == SaveNotice::Lost) key = "save_lost";
    if (notice == SaveNotice::WriteRefused) key = "save_write_refused";
    if (notice == SaveNotice::NotAFolder) key = "save_not_a_folder";
    std::string text = ResMgr::getInstance()->getString(key);
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, saveFile().writeFailure());
    PlatBridge::showToast(text);
}

void saveAfterEachStep() {
    saveFile().setNoticeHandler(tellPlayer);
    director().afterEachStep([] {
        // With no scene the game is being torn down, perhaps in the middle of a purchase: closing the file decides.
        if (director().getRunningScene()) saveFile().endStep();
    });
}

void giveFirstPlayGifts() {
    store::give(item::kStrikeCharge, kFirstPlayCharges);
    store::give(item::kShieldCharge, kFirstPlayCharges);
    GameConfig::clearFirsPlay();
}

}  // namespace

void appInit() {
    logDebug("main", __func__);
    MainMenuScene::readAhead();
    new GameApp;
}

GameApp::GameApp() : storeEventHandler(std::make_unique<StoreEventHandler>()) {}

GameApp::~GameApp() {
    audio().shutDown();
    // The destructor's body runs before the members are destroyed, so the handler is still alive
    // while the store lets go of it.
    store::removeEventHandler(storeEventHandler.get());
}

bool GameApp::onStartUp() {
    initGoodsStore();
    store::addEventHandler(storeEventHandler.get());
    UserDataManager::sharedUserDataManager()->loadUserData();
    GameConfig::loadGameConfig();
    // The gifts go through the store, so it must be set up, and the configuration loaded, before
    // this test.
    if (GameConfig::isFirstPlay()) giveFirstPlayGifts();
    saveAfterEachStep();

    // A window that the host has already set is kept.
    if (!director().getWindow()) director().setWindow(Window::open("Skyrend", {320, 480}));
    director().setDesignResolution({640, 960});
    director().pushScene(MainMenuScene::createScene);
    return true;
}

void GameApp::onEnterBackground() {
    audio().pauseAllEffects();
    audio().pauseMusic();
    director().stopLoop();
}

void GameApp::onEnterForeground() {
    audio().resumeAllEffects();
    audio().resumeMusic();
    director().restartLoop();
    if (MainLayer* hub = MainLayer::running()) hub->enterLayer();
}
