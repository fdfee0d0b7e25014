// The fixture of tests that play the game. It starts from an empty save, and fails if the game asks for anything
// that the package lacks.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ItemIds.h"
#include "data/SavedKeys.h"
#include "engine/base/Assets.h"
#include "engine/save/SaveFile.h"
#include "store/Store.h"
#include "support/Harness.h"
#include "support/Matchers.h"
#include "support/ScratchFolder.h"

// A base of its own, so that the folder outlives the harness.
struct WithSaveFolder {
    ScratchFolder saveFolder;
};

class GameTest : public testing::Test, protected WithSaveFolder, public Harness {
protected:
    explicit GameTest(float designHeight = 960) : Harness(saveFolder.path(), {640, designHeight}) {}
    void TearDown() override { expectNothingMissing(); }

    static void expectNothingMissing() { EXPECT_THAT(engine::missingAssets(), testing::IsEmpty()); }
    static int setting(std::string_view key) { return engine::saveFile().getInt(key, 0); }
    static bool flag(std::string_view key) { return engine::saveFile().getBool(key, false); }
    static int gold() { return store::balance(item::kGold); }

    // Before launch: a player who has finished the tutorial and has had every login reward.
    void beVeteran() {
        for (const char* part : {saved::kStartGuide, saved::kItemGuide, saved::kUpdateGuide, saved::kBuyPlaneGuide,
                                 saved::kRebornGuide, saved::kModeGuide, saved::kTipGuide}) {
            set(part, true);
        }
        set(saved::kRewardDay, 7);
    }

    // Launches, touches the title when it is ready, and waits until the hub has settled.
    void launchToHub() {
        launch();
        wait(5.6);
        tap({320, 480});
        ASSERT_TRUE(until("MainLayer", 1));
        wait(1);
    }

    // Closes the game and comes back to the hub at another time.
    void comeBackAt(std::string_view localTime) {
        expectNothingMissing();
        close();
        setClock(localTime);
        launchToHub();
    }
};
