/*
 * Checks which sounds GameUtils lets through to the engine. The fixture records each file the
 * audio observer is told of, so a test compares the returned sound ids with what was really asked
 * of the player.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "services/GameUtils.h"
#include "services/SoundsMgr.h"
#include "support/SavedGameTest.h"
#include "support/rig/Rig.h"

using testing::ElementsAre;

namespace {

class SoundTest : public SavedGameTest, Rig {
protected:
    SoundTest() {
        openWindow({640, 960});  // which also chooses a mixer that needs no device
        SoundsMgr::getInstance()->setSoundFilePath("sounds");
        engine::audio().setObserver([this](const std::string& file) { played.push_back(file); });
    }

    std::vector<std::string> played;
};

TEST_F(SoundTest, EachSwitchSilencesItsOwnKind) {
    GameConfig::switchEffectOff();
    EXPECT_EQ(GameUtils::playEffect("hit.ogg"), 0u);
    GameUtils::playBackgroundMusic("game_bg.ogg", true);

    GameConfig::switchEffectOn();
    GameConfig::switchMusicOff();
    EXPECT_NE(GameUtils::playEffect("button.ogg"), 0u);
    // Asked for while music is off, this track must not turn up later, when the switch goes on
    // again.
    GameUtils::playBackgroundMusic("battle_ground.ogg", true);
    GameConfig::switchMusicOn();
    EXPECT_THAT(played, ElementsAre("sounds/game_bg.ogg", "sounds/button.ogg"));
}

TEST_F(SoundTest, ANamedEffectPlaysOnceForItsLatestTime) {
    EXPECT_NE(GameUtils::playEffectEx("hit.ogg", 1), 0u);
    // A refused call returns 0 but still moves the end from 1 to 3, so the name is held after
    // update(3). A further 1.1 frees it.
    EXPECT_EQ(GameUtils::playEffectEx("hit.ogg", 3), 0u);
    SoundsMgr::getInstance()->update(3);
    EXPECT_EQ(GameUtils::playEffectEx("hit.ogg", 1), 0u);
    SoundsMgr::getInstance()->update(1.1f);
    EXPECT_NE(GameUtils::playEffectEx("hit.ogg", 1), 0u);
    EXPECT_THAT(played, ElementsAre("sounds/hit.ogg", "sounds/hit.ogg"));
}

}  // namespace
