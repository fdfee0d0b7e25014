// The game's sound calls, which obey the player's switches, and its online values.
#pragma once

#include <string>

class GameUtils {
public:
    // The sound's id, or 0 while effects are switched off.
    static unsigned playEffect(const std::string& name, bool loop = false);
    static void playBackgroundMusic(const std::string& name, bool loop);

    // These act whatever the switches say.
    static void preloadEffect(const std::string& name);
    static void unloadEffect(const std::string& name);
    static void stopEffect(unsigned id);
    static void stopBackgroundMusic(bool release);
    static unsigned playEffectEx(const std::string& name, float seconds);
    static void stopEffectEx(const std::string& name);

    // The value configured for this channel, or else for all. One below 1 counts as absent.
    static int getOnlineValue(const char* name, int defaultValue);
};
