/*
 * Reads a particle system's settings from a parsed value, filling in defaults, and refuses the
 * result if its main numbers are unusable. A varying setting comes from two fields, the plain name
 * for the middle and the same name with "Spread" added. Some bad numbers are pulled into range
 * instead of being refused, as with drag and rate.
 */
#include "engine/particle/ParticleDescription.h"

#include <algorithm>

namespace engine {
namespace {

Varying<float> varying(const Value& fields, const std::string& name, float otherwise = 0) {
    return {fields[name].asFloat(otherwise), fields[name + "Spread"].asFloat()};
}

Vec4 channels(const Value& list, float otherwise) {
    Vec4 color;
    // The fallback is on the 0 to 255 scale too, as it is divided along with the rest: 255 becomes
    // 1.
    for (int i = 0; i < 4; ++i) color[i] = list.at(i).asFloat(otherwise) / 255;
    return color;
}

Varying<Vec4> varyingColor(const Value& fields, const std::string& name) {
    // The middle falls back to opaque white and the spread to none.
    return {channels(fields[name], 255), channels(fields[name + "Spread"], 0)};
}

}  // namespace

std::optional<ParticleDescription> ParticleDescription::parse(const Value& value) {
    // Designated initializers must keep the order in which the struct declares its fields, so a
    // new field has to go in at the matching place.
    ParticleDescription description{
        .capacity = value["capacity"].asInt(),
        .burst = value["burst"].asInt(),
        .duration = value["duration"].asFloat(-1),
        .life = varying(value, "life"),
        .radius = varying(value, "radius"),
        .angle = varying(value, "angle", 90),
        .speed = varying(value, "speed"),
        .radialAcceleration = varying(value, "radialAcceleration"),
        .startSize = varying(value, "startSize"),
        .rotation = varying(value, "rotation"),
        .spin = varying(value, "spin"),
        .position = {value["position"].asVec2(), value["positionSpread"].asVec2()},
        .startColor = varyingColor(value, "startColor"),
        .endColor = varyingColor(value, "endColor"),
        .gravity = value["gravity"].asVec2(),
        .drag = std::clamp(value["drag"].asFloat(), 0.f, 1.f),
        .stretch = value["stretch"].asFloat(),
        .fadeIn = value["fadeIn"].asFloat(),
        .additive = value["additive"].asBool(),
        .texture = value["texture"].asString(),
    };
    // Rate and end size stay empty unless a number is given, so that an absent one can be told
    // from 0.
    if (value["rate"].isNumber()) description.rate = std::max(value["rate"].asFloat(), 0.f);
    if (value["endSize"].isNumber()) description.endSize = varying(value, "endSize");
    // A capacity of 10000 still passes; a life of 0 does not.
    const bool usable = description.capacity > 0 && description.capacity <= kLargestCapacity &&
                        description.life.middle > 0 && description.burst >= 0;
    return usable ? std::optional(std::move(description)) : std::nullopt;
}

}  // namespace engine
