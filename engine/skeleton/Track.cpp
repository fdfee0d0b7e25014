/*
 * Turns a list of keys into a track and works out the pose at a given time. Parsing rejects a bad
 * list as a whole, so sampling can rely on at least one key, on times that do not go backwards and
 * on an ease that is not null. Sampling finds the keys on either side of the time, bends the
 * elapsed share with the earlier key's ease and mixes the two poses by it.
 */
#include "engine/skeleton/Track.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/action/Actions.h"

namespace engine {
namespace {

using Curve = double (*)(double);

// clang-format off
constexpr std::pair<std::string_view, Curve> kEases[] = {
    {"",       [](double t) { return t; }},
    {"linear", [](double t) { return t; }},
    {"in",     [](double t) { return t * t; }},
    {"out",    [](double t) { return t * (2 - t); }},
    {"inOut",  curve::sineInOut},
    {"back",   curve::backOut},
    {"hold",   [](double) { return 0.0; }},
};
// clang-format on

Curve findEase(std::string_view name) {
    for (const auto& [known, ease] : kEases) {
        if (known == name) return ease;
    }
    return nullptr;
}

Pose parsePose(const Value& key) {
    return {key["position"].asVec2(),
            key["scale"].asVec2(Vec2(1)),
            key["rotation"].asFloat(),
            key["color"].asColor(),
            std::clamp(key["opacity"].asInt(255), 0, 255),
            key["display"].asInt()};
}

// An ease may overshoot, which a byte must not.
std::uint8_t mixBytes(int from, int to, float share) {
    // Adding 0.5 before the cast rounds to the nearest value: halfway from 0 to 255 is 127.5,
    // which becomes 128.
    return static_cast<std::uint8_t>(std::clamp(glm::mix<float>(from, to, share) + 0.5f, 0.f, 255.f));
}

// The display cannot be mixed, so it stays the earlier key's until the next key's time is reached.
Pose mixPoses(const Pose& from, const Pose& to, float share) {
    return {glm::mix(from.position, to.position, share),
            glm::mix(from.scale, to.scale, share),
            glm::mix(from.rotation, to.rotation, share),
            {mixBytes(from.color.r, to.color.r, share), mixBytes(from.color.g, to.color.g, share),
             mixBytes(from.color.b, to.color.b, share)},
            mixBytes(from.opacity, to.opacity, share),
            from.display};
}

}  // namespace

std::optional<Track> Track::parse(const Value& keys) {
    Track track;
    for (const Value& entry : keys.asArray()) {
        const Key key{entry["time"].asFloat(), parsePose(entry), findEase(entry["ease"].asString())};
        // Equal times are accepted, and at that time the later key in the list wins.
        if (!key.ease || (!track._keys.empty() && key.time < track._keys.back().time)) return std::nullopt;
        track._keys.push_back(key);
    }
    if (track._keys.empty()) return std::nullopt;
    return track;
}

Pose Track::poseAt(float seconds) const {
    const auto next =
        std::partition_point(_keys.begin(), _keys.end(), [=](const Key& key) { return key.time <= seconds; });
    if (next == _keys.begin()) return next->pose;
    const Key& last = *std::prev(next);
    if (next == _keys.end()) return last.pose;
    // The next key is strictly later than `seconds`, so the divisor is above zero. Between keys at
    // 1 and 3, a time of 1.5 gives 0.25, which "in" bends to 0.0625.
    return mixPoses(last.pose, next->pose,
                    static_cast<float>(last.ease((seconds - last.time) / (next->time - last.time))));
}

}  // namespace engine
