/*
 * Samples one joint's keyed translation, rotation and scale at a time of the clip and joins them
 * into one matrix. Each property finds its own pair of neighbouring keys, since their times need
 * not match.
 */
#include "engine/model/ModelFile.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

struct Between {
    Vec4 from, to;
    float share;
};

Between keysAround(const Channel& channel, float seconds) {
    const std::vector<float>& times = channel.times;
    // The first key later than `seconds`, so the divisor below is above zero. With times 0, 1, 3,
    // the time 1.5 gives next = 2 and a share of 0.25.
    const std::size_t next = std::upper_bound(times.begin(), times.end(), seconds) - times.begin();
    if (next == 0) return {channel.values.front(), channel.values.front(), 0};
    if (next == times.size()) return {channel.values.back(), channel.values.back(), 0};
    const std::size_t last = next - 1;
    return {channel.values[last], channel.values[next], (seconds - times[last]) / (times[next] - times[last])};
}

Vec3 vectorAt(const Channel& channel, float seconds) {
    const auto [from, to, share] = keysAround(channel, seconds);
    return glm::mix(from, to, share);
}

glm::quat turnAt(const Channel& channel, float seconds) {
    // glm's constructor takes w first, while the keys hold it last.
    const auto quaternion = [](Vec4 v) { return glm::quat(v.w, v.x, v.y, v.z); };
    const auto [from, to, share] = keysAround(channel, seconds);
    return glm::slerp(quaternion(from), quaternion(to), share);
}

}  // namespace

Mat4 Joint::transformAt(float seconds) const {
    const Mat4 moved = glm::translate(Mat4(1), vectorAt(translation, seconds));
    return glm::scale(moved * glm::mat4_cast(turnAt(rotation, seconds)), vectorAt(scale, seconds));
}

}  // namespace engine
