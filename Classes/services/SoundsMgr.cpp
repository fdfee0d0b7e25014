/*
 * Loops a named effect until update() has counted its time down or stopEffectEx ends it.
 */
#include "services/SoundsMgr.h"

#include <utility>

#include "engine/base/Service.h"

SoundsMgr* SoundsMgr::getInstance() {
    return &engine::service<SoundsMgr>();
}

unsigned SoundsMgr::playEffectEx(const std::string& name, float seconds) {
    EffectInfo& effect = effects[name];
    effect.secondsLeft = seconds;
    // The time was already renewed above: asking for 3 seconds with 1 left gives 3, not 4.
    if (effect.playing) return 0;
    effect.playing = true;
    effect.soundId = playEffect(name, true);
    return effect.soundId;
}

void SoundsMgr::stopEffectEx(const std::string& name) {
    const auto found = effects.find(name);
    // The entry is reset in place, not erased, so update() can call this while it walks the map.
    if (found != effects.end() && found->second.playing) stopEffect(std::exchange(found->second, {}).soundId);
}

void SoundsMgr::update(float dt) {
    for (auto& [name, effect] : effects) {
        if (!effect.playing) continue;
        effect.secondsLeft -= dt;
        if (effect.secondsLeft < 0) stopEffectEx(name);
    }
}
