#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/audio/Limiter.h"
#include "engine/audio/Voices.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr uintmax_t kLargestEffectBytes = 256 * 1024;  // a larger file is music, which is streamed

using Music = std::shared_ptr<Mix_Music>;

// The sounds of one kind, by file. One that failed stays as a null, so it is tried and reported only once.
template <class Sound>
class Shelf {
public:
    Shelf(Sound* (*load)(const char*), void (*release)(Sound*)) : _load(load), _release(release) {}

    std::shared_ptr<Sound> get(const std::string& file) {
        const auto [entry, isNew] = _sounds.try_emplace(file);
        if (isNew) entry->second = read(file);
        return entry->second;
    }

    void forget(const std::string& file) { _sounds.erase(file); }

private:
    std::shared_ptr<Sound> read(const std::string& file) const {
        const auto path = findAsset(file);
        if (Sound* sound = path ? _load(path->c_str()) : nullptr) return {sound, _release};
        reportMissing(file, path ? Mix_GetError() : "not found");
        return nullptr;
    }

    Sound* (*_load)(const char*);
    void (*_release)(Sound*);
    std::map<std::string, std::shared_ptr<Sound>> _sounds;
};

// The open sound device. It mixes in floats, which can pass full scale unharmed on their way to the limiter.
class Output {
public:
    Output() {
        _hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        _isOpen = _hasDriver && Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0;
        if (_isOpen) {
            Mix_RegisterEffect(MIX_CHANNEL_POST, finishMix, nullptr, this);
        } else {
            logError(std::string("playing without sound: ") + SDL_GetError());
        }
    }

    Output(const Output&) = delete;

    ~Output() {
        if (_isOpen) Mix_CloseAudio();
        Mix_Quit();
        if (_hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return _isOpen; }
    uint64_t framesMixed() const { return _framesMixed; }

private:
    // Runs on the audio thread.
    static void finishMix(int, void* stream, int bytes, void* self) {
        auto& output = *static_cast<Output*>(self);
        const std::span samples(static_cast<float*>(stream), bytes / sizeof(float));
        output._limiter.process(samples);
        output._framesMixed += samples.size() / 2;
    }

    bool _hasDriver = false;
    bool _isOpen = false;
    Limiter _limiter;
    std::atomic<uint64_t> _framesMixed = 0;
};

}  // namespace

struct Audio::Device {
    Output output;  // first, so that it outlives the sounds
    Shelf<Mix_Chunk> effects{Mix_LoadWAV, Mix_FreeChunk};
    Shelf<Mix_Music> pieces{Mix_LoadMUS, Mix_FreeMusic};
    Voices voices;
    std::string musicFile;
    bool musicLoops = false;
};

Audio::Audio() = default;
Audio::~Audio() = default;

Audio::Device* Audio::device() {
    if (!std::exchange(_triedDevice, true)) {
        _device = std::make_unique<Device>();
        if (!_device->output.isOpen()) _device.reset();
    }
    return _device.get();
}

SoundId Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (_observer) _observer(file);
    const Clip clip = device() ? _device->effects.get(file) : nullptr;
    return clip ? _device->voices.play({file, loop, pitch, pan, gain}, clip, _device->output.framesMixed()) : 0;
}

void Audio::stopEffect(SoundId id) {
    if (_device) _device->voices.stop(id);
}

void Audio::stopAllEffects() {
    if (_device) Mix_HaltChannel(-1);
}

void Audio::pauseAllEffects() {
    if (_device) Mix_Pause(-1);
}

void Audio::resumeAllEffects() {
    if (_device) Mix_Resume(-1);
}

void Audio::preloadEffect(const std::string& file) {
    if (device()) _device->effects.get(file);
}

void Audio::preloadEffects(const std::string& folder) {
    for (const std::string& file : assetsIn(folder)) {
        std::error_code ignored;
        const uintmax_t bytes = std::filesystem::file_size(findAsset(file).value_or(""), ignored);
        if (bytes <= kLargestEffectBytes) preloadEffect(file);
    }
}

void Audio::unloadEffect(const std::string& file) {
    if (_device) _device->effects.forget(file);
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (_observer) _observer(file);
    if (!device()) return;
    if (file != _device->musicFile || loop != _device->musicLoops || !Mix_PlayingMusic()) {
        Mix_HaltMusic();
        _device->musicFile = file;
        _device->musicLoops = loop;
        if (const Music music = _device->pieces.get(file)) Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }
    Mix_ResumeMusic();
}

void Audio::stopMusic(bool release) {
    if (!_device) return;
    Mix_HaltMusic();
    if (release) _device->pieces.forget(_device->musicFile);
}

void Audio::pauseMusic() {
    if (_device) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (_device) Mix_ResumeMusic();
}

void Audio::shutDown() {
    _device.reset();
    _triedDevice = false;
}

void Audio::setObserver(Observer observer) {
    _observer = std::move(observer);
}

Audio& audio() {
    return service<Audio>();
}

}  // namespace engine
