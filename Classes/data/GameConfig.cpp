/*
 * Keeps three switches in memory and writes every change through to the save file; until
 * loadGameConfig has run, the getters report true whatever was stored.
 */
#include "data/GameConfig.h"

#include "data/SavedKeys.h"
#include "engine/audio/Audio.h"
#include "engine/save/SaveFile.h"

using namespace engine;

namespace {

void setSwitch(bool& state, const char* key, bool on) {
    state = on;
    saveFile().set(key, on);
}

}  // namespace

void GameConfig::loadGameConfig() {
    s_effectOn = saveFile().getBool(saved::kSound, true);
    s_musicOn = saveFile().getBool(saved::kMusic, true);
    s_firstPlay = saveFile().getBool(saved::kFirstPlay, true);
}

void GameConfig::switchEffectOn() {
    setSwitch(s_effectOn, saved::kSound, true);
}

void GameConfig::switchEffectOff() {
    setSwitch(s_effectOn, saved::kSound, false);
    // Needed because setSwitch only changes the flag and the save file, and stops no sound that is
    // already playing.
    audio().stopAllEffects();
}

void GameConfig::switchMusicOn() {
    setSwitch(s_musicOn, saved::kMusic, true);
}

void GameConfig::switchMusicOff() {
    setSwitch(s_musicOn, saved::kMusic, false);
    audio().stopMusic(true);
}

void GameConfig::clearFirsPlay() {
    setSwitch(s_firstPlay, saved::kFirstPlay, false);
}
