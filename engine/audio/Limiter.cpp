#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// What is left of the level after one frame: it halves in 0.15 s, too slowly to ride on a bass note.
constexpr float kRelease = 0.9999f;

}  // namespace

void Limiter::process(std::span<float> samples) {
    constexpr float room = kCeiling - kKnee;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        _level = std::max({_level * kRelease, std::abs(samples[i]), std::abs(samples[i + 1]), kKnee});
        const float gain = (kKnee + room * std::tanh((_level - kKnee) / room)) / _level;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

}  // namespace engine
