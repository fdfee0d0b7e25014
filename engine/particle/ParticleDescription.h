// The settings of a particle system, as docs/formats.md describes them.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"

namespace engine {

// Every particle draws its own value, within `spread` of `middle`.
template <class T>
struct Varying {
    T middle{}, spread{};
};

struct ParticleDescription {
    static constexpr int kLargestCapacity = 10000;

    // Nothing for a value that is no description, or whose capacity or life is out of range.
    static std::optional<ParticleDescription> parse(const Value& value);

    int capacity = 0, burst = 0;
    float duration = 0;
    std::optional<float> rate;
    Varying<float> life, radius, angle, speed, radialAcceleration, startSize, rotation, spin;
    std::optional<Varying<float>> endSize;  // without one, a particle keeps its size
    Varying<Vec2> position;
    Varying<Vec4> startColor, endColor;  // from 0 to 1
    Vec2 gravity{};
    float drag = 0, stretch = 0, fadeIn = 0;
    bool additive = false;
    std::string texture;
};

}  // namespace engine
