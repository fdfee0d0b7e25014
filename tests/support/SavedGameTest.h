// A fixture for rules that need the goods store and the saved record, but no scene.
#pragma once

#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/GameConfig.h"
#include "data/UserDataManager.h"
#include "engine/save/SaveFile.h"
#include "support/ScratchFolder.h"

class SavedGameTest : public testing::Test {
protected:
    void SetUp() override { reopen(); }
    void TearDown() override { engine::saveFile().close(); }

    // What a restart of the game does to its saved state.
    void reopen() {
        ASSERT_TRUE(engine::saveFile().open(folder.path()));
        initGoodsStore();
        user->loadUserData();
        GameConfig::loadGameConfig();
    }

    ScratchFolder folder;
    UserDataManager* user = UserDataManager::sharedUserDataManager();
};
