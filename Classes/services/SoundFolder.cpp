/*
 * Puts the folder before a bare name and passes the call to the audio engine. setSoundFilePath has
 * to come first, since with no folder set "hit.ogg" becomes "/hit.ogg". Stopping needs no path.
 */
#include "services/SoundFolder.h"

#include "engine/audio/Audio.h"

using namespace engine;

void SoundFolder::preloadEffect(const std::string& name) {
    audio().preloadEffect(pathOf(name));
}

void SoundFolder::unloadEffect(const std::string& name) {
    audio().unloadEffect(pathOf(name));
}

unsigned SoundFolder::playEffect(const std::string& name, bool loop) {
    return audio().playEffect(pathOf(name), loop);
}

void SoundFolder::stopEffect(unsigned id) {
    audio().stopEffect(id);
}

void SoundFolder::playBackgroundMusic(const std::string& name, bool loop) {
    audio().playMusic(pathOf(name), loop);
}

void SoundFolder::stopBackgroundMusic(bool release) {
    audio().stopMusic(release);
}
