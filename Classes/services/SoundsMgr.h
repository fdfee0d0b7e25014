// The game's sound folder, and named looping effects with a time limit.
#pragma once

#include <map>
#include <string>

#include "services/SoundFolder.h"

class SoundsMgr : public SoundFolder {
public:
    static SoundsMgr* getInstance();

    // Returns the sound's id, or 0 when it is already playing; either way it has `seconds` left from now.
    unsigned playEffectEx(const std::string& name, float seconds);
    void stopEffectEx(const std::string& name);
    // Nothing schedules this: whoever starts a timed effect counts it down.
    void update(float dt);

private:
    struct EffectInfo {
        bool playing = false;
        unsigned soundId = 0;
        float secondsLeft = 0;
    };

    std::map<std::string, EffectInfo> effects;  // by name
};
