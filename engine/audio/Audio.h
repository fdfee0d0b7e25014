// The audio player: any number of sound effects over one piece of music.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Names one playing effect; 0 names none.
using SoundId = unsigned;

// Files are named as in the asset package. The device is opened by the first call that needs it; where
// there is none, every call is silent.
class Audio {
public:
    using Observer = std::function<void(const std::string& file)>;

    Audio();
    ~Audio();

    // Pitch is a speed ratio, pan runs from -1 (left) to 1, gain from 0 to 1. Returns 0 when nothing plays.
    SoundId playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void preloadEffect(const std::string& file);
    // Preloads all of a folder but its music, on a thread of its own: the first effect asked for waits until it is
    // done. Called once at start-up, it spares every later frame the decoding, and start-up the wait for it.
    void preloadEffects(const std::string& folder);
    void unloadEffect(const std::string& file);
    // What the effects decoded so far keep between their plays.
    std::size_t effectBytes();

    // Asking for the music that is already playing lets it play on.
    void playMusic(const std::string& file, bool loop = false);
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();

    // Releases every sound and closes the device.
    void shutDown();

    // The observer is told each file that is asked to play, whether or not it is heard.
    void setObserver(Observer observer);

private:
    struct Device;

    Device* device();

    std::unique_ptr<Device> _device;
    bool _triedDevice = false;
    Observer _observer;
};

Audio& audio();

}  // namespace engine
