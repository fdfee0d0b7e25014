// The effects that are playing, one on each of the mixer's channels.
#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

// An effect between its plays and while it plays. The decoders give 16-bit samples, as floats, in interleaved stereo:
// kept as those 16 bits, and as one side where both are the same, it takes half the memory or a quarter, and it is
// made the same floats again as the mixer reads it.
class StoredEffect {
public:
    explicit StoredEffect(const Mix_Chunk& decoded);

    std::size_t frames() const { return _frames; }
    // Interleaved stereo, from the given frame on, as many as fit.
    void widen(std::size_t frame, std::span<float> samples) const;
    float sample(std::size_t frame, int side) const;
    std::size_t bytes() const { return _samples.size() * sizeof(_samples[0]) + _floats.size() * sizeof(_floats[0]); }

private:
    std::size_t _frames = 0;
    int _sides = 2;  // kept
    std::vector<std::int16_t> _samples;
    std::vector<float> _floats;  // kept instead for a sound that 16 bits would not give back exactly
};

// A sound only ever gives way to a newer copy of itself. Channels are added as they are needed, so a
// hail of hits cannot crowd out a warning.
class Voices {
public:
    static constexpr int kMostCopies = 4;

    struct Request {
        std::string file;
        bool loop = false;
        float pitch = 1;
        float pan = 0;
        float gain = 1;

        bool operator==(const Request&) const = default;
    };

    Voices();
    ~Voices();

    // `now` is the number of frames mixed so far.
    SoundId play(const Request& request, std::shared_ptr<const StoredEffect> effect, uint64_t now);
    void stop(SoundId id);

private:
    struct Reader;

    struct Voice {
        SoundId id = 0;
        Request request;
        uint64_t start = 0;
        std::unique_ptr<Reader> reader;
        std::shared_ptr<Mix_Chunk> chunk;  // goes first, which stops the channel before its reader goes
    };

    std::vector<int> channelsPlayingOnce(const std::string& file) const;
    void releaseEnded();
    int freeChannel();
    std::shared_ptr<const void> silence(std::size_t bytes);

    std::vector<Voice> _voices;  // by channel
    SoundId _lastId = 0;
    std::shared_ptr<const void> _silence;
    std::size_t _silenceBytes = 0;
};

}  // namespace engine
