/*
 * Hands sound calls to SoundsMgr and reads whole numbers from the online configuration. Only
 * playEffect and playBackgroundMusic look at the player's switches; the others go straight
 * through. Online values arrive as text through AnalyzeBridge and are parsed here.
 */
#include "services/GameUtils.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "data/GameConfig.h"
#include "services/AnalyzeBridge.h"
#include "services/PlatBridge.h"
#include "services/SoundsMgr.h"

unsigned GameUtils::playEffect(const std::string& name, bool loop) {
    return GameConfig::isEffectOn() ? SoundsMgr::getInstance()->playEffect(name, loop) : 0;
}

void GameUtils::playBackgroundMusic(const std::string& name, bool loop) {
    if (GameConfig::isMusicOn()) SoundsMgr::getInstance()->playBackgroundMusic(name, loop);
}

void GameUtils::preloadEffect(const std::string& name) {
    SoundsMgr::getInstance()->preloadEffect(name);
}

void GameUtils::unloadEffect(const std::string& name) {
    SoundsMgr::getInstance()->unloadEffect(name);
}

void GameUtils::stopEffect(unsigned id) {
    SoundsMgr::getInstance()->stopEffect(id);
}

void GameUtils::stopBackgroundMusic(bool release) {
    SoundsMgr::getInstance()->stopBackgroundMusic(release);
}

unsigned GameUtils::playEffectEx(const std::string& name, float seconds) {
    return SoundsMgr::getInstance()->playEffectEx(name, seconds);
}

void GameUtils::stopEffectEx(const std::string& name) {
    SoundsMgr::getInstance()->stopEffectEx(name);
}

int GameUtils::getOnlineValue(const char* name, int defaultValue) {
    const std::string bareKey = name;
    // For the name "rate" and a channel "a", "rate_a" is tried first and then "rate".
    for (const std::string& key : {bareKey + "_" + PlatBridge::getChannelId().get(), bareKey}) {
        // Text that does not start with a number parses as 0, so the loop goes on to the next key.
        const long value = std::strtol(AnalyzeBridge::getOnlineValue(key).get(), nullptr, 10);
        // A long can be wider than an int, so a value too large is capped instead of wrapping
        // round.
        if (value >= 1) return static_cast<int>(std::min<long>(value, std::numeric_limits<int>::max()));
    }
    return defaultValue;
}
