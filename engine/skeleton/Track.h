// Keyed poses over time: how a bone of a skeleton or a widget of a layout moves.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

struct Pose {
    static constexpr int kNoDisplay = -1;

    Vec2 position{};
    Vec2 scale{1};
    float rotation = 0;  // clockwise
    Color color;
    int opacity = 255;
    int display = 0;
};

class Track {
public:
    // From a list of keys as docs/formats.md describes them. Nothing if there is no key, if their times go
    // backwards or if an ease is unknown.
    static std::optional<Track> parse(const Value& keys);

    // The first and last keys hold before and after their times.
    Pose poseAt(float seconds) const;

private:
    struct Key {
        float time;
        Pose pose;
        double (*ease)(double);
    };

    Track() = default;

    std::vector<Key> _keys;
};

}  // namespace engine
