// Keeps a mix from clipping, however many sounds pile up in it.
#pragma once

#include <span>

namespace engine {

class Limiter {
public:
    // Below the knee a mix passes unchanged; nothing leaves above the ceiling.
    static constexpr float kKnee = 0.7f;
    static constexpr float kCeiling = 0.95f;

    // The samples are interleaved stereo. Both sides are turned down alike, so nothing shifts in the field.
    void process(std::span<float> samples);

private:
    float _level = 0;
};

}  // namespace engine
