// The application object: starts the game's services and answers the host's lifecycle.
//
// A host opens engine::saveFile(), installs its JavaHost, calls appInit() and then the application's onStartUp().
// At the end it calls engine::endApplication() and closes the save file.
#pragma once

#include <memory>

#include "engine/scene/Application.h"

class StoreEventHandler;

class GameApp : public engine::Application {
public:
    GameApp();
    ~GameApp() override;

    bool onStartUp() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    std::unique_ptr<StoreEventHandler> storeEventHandler;
};

// The app-init hook: creates the GameApp, which the engine owns from then on, and starts decoding what the title
// shows first.
void appInit();
