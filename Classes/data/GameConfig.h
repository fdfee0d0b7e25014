// The sound, music and first-play switches. Each change is stored at once.
#pragma once

class GameConfig {
public:
    static void loadGameConfig();

    static bool isEffectOn() { return s_effectOn; }
    static bool isMusicOn() { return s_musicOn; }
    static bool isFirstPlay() { return s_firstPlay; }

    static void switchEffectOn();
    static void switchEffectOff();
    // Starts nothing: the next request for music plays.
    static void switchMusicOn();
    static void switchMusicOff();
    static void clearFirsPlay();

private:
    static inline bool s_effectOn = true;
    static inline bool s_musicOn = true;
    static inline bool s_firstPlay = true;
};
