#include "engine/audio/Audio.h"

#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "engine/audio/Limiter.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/Voices.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/WholeFile.h"
#include "engine/base/Workers.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr uintmax_t kLargestEffectBytes = 256 * 1024;  // a larger file is music, which is streamed

using Music = std::shared_ptr<Mix_Music>;
using Effect = std::shared_ptr<const StoredEffect>;
using Decoded = std::vector<std::pair<std::string, Effect>>;

// The mixer readies a decoder when it first meets its format, which two threads must not do at once.
std::mutex& loadingLock() {
    static std::mutex lock;
    return lock;
}

// The decoders play a file that was cut short up to its cut, and say nothing.
bool isWholeSound(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (isWholeFile(path, bytes)) return true;
    SDL_SetError("cut short or damaged");
    return false;
}

Music readMusic(const char* path) {
    if (!isWholeSound(path)) return nullptr;
    Mix_Music* music = mixer().loadMusic(path);
    return music ? Music(music, mixer().freeMusic) : nullptr;
}

Effect readEffect(const char* path) {
    if (!isWholeSound(path)) return nullptr;
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> decoded(mixer().loadWAV(path), freeChunk);
    return decoded ? std::make_shared<const StoredEffect>(*decoded) : nullptr;
}

// The sounds of one kind, by file. One that failed stays as a null, so it is tried and reported only once.
template <class Sound>
class Shelf {
public:
    explicit Shelf(std::shared_ptr<Sound> (*read)(const char*)) : _read(read) {}

    std::shared_ptr<Sound> get(const std::string& file) {
        const auto [entry, isNew] = _sounds.try_emplace(file);
        if (isNew) entry->second = read(file);
        return entry->second;
    }

    void put(const std::string& file, std::shared_ptr<Sound> sound) { _sounds.try_emplace(file, std::move(sound)); }
    void forget(const std::string& file) { _sounds.erase(file); }
    const std::map<std::string, std::shared_ptr<Sound>>& all() const { return _sounds; }

private:
    std::shared_ptr<Sound> read(const std::string& file) const {
        const auto path = findAsset(file);
        std::shared_ptr<Sound> sound;
        if (path) {
            std::scoped_lock lock(loadingLock());
            sound = _read(path->c_str());
        }
        if (!sound) reportMissing(file, path ? SDL_GetError() : "not found");
        return sound;
    }

    std::shared_ptr<Sound> (*_read)(const char*);
    std::map<std::string, std::shared_ptr<Sound>> _sounds;
};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The open sound device. It mixes in floats, which can pass full scale unharmed on their way to the limiter.
class Output {
public:
    Output() : _hasLibrary(openMixerLibrary()) {
        if (_hasLibrary) {
            // Finding no device, the ALSA library says why on lines of its own, which the one line below sums up.
            mixer().setAlsaErrorHandler(ignoreAlsaError);
            _hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
            _isOpen = _hasDriver && mixer().openAudioDevice(kRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0;
            mixer().setAlsaErrorHandler(nullptr);
        }
        if (_isOpen) {
            mixer().registerEffect(MIX_CHANNEL_POST, finishMix, nullptr, this);
        } else {
            logError(std::string("playing without sound: ") + SDL_GetError());
        }
    }

    Output(const Output&) = delete;

    ~Output() {
        if (_isOpen) mixer().closeAudio();
        if (_hasLibrary) mixer().quit();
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

    bool _hasLibrary = false;
    bool _hasDriver = false;
    bool _isOpen = false;
    Limiter _limiter;
    std::atomic<uint64_t> _framesMixed = 0;
};

}  // namespace

struct Audio::Device {
    // The effects, with those that the preloading has decoded put among them: it waits for the preloading to end.
    Shelf<const StoredEffect>& effects() {
        if (preloading.valid()) {
            for (auto& [file, effect] : preloading.take()) shelvedEffects.put(file, std::move(effect));
        }
        return shelvedEffects;
    }

    bool isPreloading(const std::string& file) const { return preloading.valid() && preloadingFiles.contains(file); }

    Output output;  // first, so that it outlives the sounds
    // Read only once the output is open, which needs the library.
    Shelf<const StoredEffect> shelvedEffects{readEffect};
    Shelf<Mix_Music> pieces{readMusic};
    Voices voices;
    std::string musicFile;
    bool musicLoops = false;
    std::set<std::string> preloadingFiles;
    // Taken as the device closes: what it decodes needs the output open.
    Pending<Decoded> preloading;
    ~Device() {
        if (preloading.valid()) preloading.take();
    }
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
    const Effect effect = device() ? _device->effects().get(file) : nullptr;
    return effect ? _device->voices.play({file, loop, pitch, pan, gain}, effect, _device->output.framesMixed()) : 0;
}

void Audio::stopEffect(SoundId id) {
    if (_device) _device->voices.stop(id);
}

void Audio::stopAllEffects() {
    if (_device) mixer().haltChannel(-1);
}

void Audio::pauseAllEffects() {
    if (_device) mixer().pause(-1);
}

void Audio::resumeAllEffects() {
    if (_device) mixer().resume(-1);
}

void Audio::preloadEffect(const std::string& file) {
    if (device() && !_device->isPreloading(file)) _device->effects().get(file);
}

void Audio::preloadEffects(const std::string& folder) {
    if (!device()) return;
    std::vector<std::pair<std::string, std::string>> paths;
    for (const std::string& file : assetsIn(folder)) {
        const std::string path = findAsset(file).value_or("");
        std::error_code ignored;
        if (std::filesystem::file_size(path, ignored) <= kLargestEffectBytes) paths.emplace_back(file, path);
    }
    _device->effects();  // one preloading at a time
    _device->preloadingFiles.clear();
    for (const auto& [file, path] : paths) _device->preloadingFiles.insert(file);
    // A file that fails is left for the main thread to try again and report.
    _device->preloading = workers().start([paths = std::move(paths)] {
        Decoded decoded;
        for (const auto& [file, path] : paths) {
            std::scoped_lock lock(loadingLock());
            if (Effect effect = readEffect(path.c_str())) decoded.emplace_back(file, std::move(effect));
        }
        return decoded;
    });
}

void Audio::unloadEffect(const std::string& file) {
    if (_device) _device->effects().forget(file);
}

std::size_t Audio::effectBytes() {
    std::size_t bytes = 0;
    if (device()) {
        for (const auto& [file, effect] : _device->effects().all()) bytes += effect ? effect->bytes() : 0;
    }
    return bytes;
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (_observer) _observer(file);
    if (!device()) return;
    if (file != _device->musicFile || loop != _device->musicLoops || !mixer().playingMusic()) {
        mixer().haltMusic();
        _device->musicFile = file;
        _device->musicLoops = loop;
        if (const Music music = _device->pieces.get(file)) mixer().playMusic(music.get(), loop ? -1 : 1);
    }
    mixer().resumeMusic();
}

void Audio::stopMusic(bool release) {
    if (!_device) return;
    mixer().haltMusic();
    if (release) _device->pieces.forget(_device->musicFile);
}

void Audio::pauseMusic() {
    if (_device) mixer().pauseMusic();
}

void Audio::resumeMusic() {
    if (_device) mixer().resumeMusic();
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
