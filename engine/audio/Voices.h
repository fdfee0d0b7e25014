// The effects that are playing, one on each of the mixer's channels.
#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

// Decoded samples in the mixer's format: interleaved stereo floats.
using Clip = std::shared_ptr<Mix_Chunk>;

// An effect between its plays. The decoders give 16-bit samples, as floats: kept as those 16 bits, it takes half the
// memory, and it is made the same floats again each time it plays.
class StoredEffect {
public:
    explicit StoredEffect(const Mix_Chunk& decoded);

    Clip clip() const;
    std::size_t bytes() const { return _samples.size() * sizeof(_samples[0]) + _floats.size() * sizeof(_floats[0]); }

private:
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

    // `now` is the number of frames mixed so far.
    SoundId play(const Request& request, const Clip& clip, uint64_t now);
    void stop(SoundId id);

private:
    struct Voice {
        SoundId id = 0;
        Request request;
        uint64_t start = 0;
        Clip clip;
    };

    std::vector<int> channelsPlayingOnce(const std::string& file) const;
    void releaseEnded();
    int freeChannel();

    std::vector<Voice> _voices;  // by channel
    SoundId _lastId = 0;
};

}  // namespace engine
