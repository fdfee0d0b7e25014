// What a model file holds, and the readers of the two formats. Nothing here needs GL.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/model/Mesh.h"
#include "engine/render/Image.h"

namespace engine {

// One property of a part over the clip. A property that never changes has a single key.
struct Channel {
    std::vector<float> times{0};  // ascending
    std::vector<Vec4> values;
};

// Where a rigid part lies in its parent's space.
struct Joint {
    static constexpr int kNoParent = -1;

    int parent = kNoParent;  // always an earlier joint
    Channel translation{.values = {Vec4(0)}};
    Channel rotation{.values = {Vec4(0, 0, 0, 1)}};  // quaternions: x, y, z, w
    Channel scale{.values = {Vec4(1)}};

    // The first and last keys hold before and after their times.
    Mat4 transformAt(float seconds) const;
};

struct ModelFile {
    std::vector<Joint> joints;
    std::vector<Geometry> shapes;  // one for each joint, which may be empty
    std::optional<Image> texture;
};

// Both give nothing for a file that is malformed or inconsistent.
std::optional<ModelFile> parseObj(std::string_view text);
std::optional<ModelFile> parseBinaryGltf(std::string_view bytes);

}  // namespace engine
