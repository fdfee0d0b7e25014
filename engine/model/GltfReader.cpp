// The library checks little of what a file says, so every index is followed with `at`, and whatever is
// wrong throws a std::logic_error that `parseBinaryGltf` catches.
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/base/Value.h"
#include "engine/model/ModelFile.h"

namespace engine {
namespace {

constexpr std::size_t kMostJoints = 256;
// A binary glTF has a header of 12 bytes, then the length and the type of the JSON chunk, 4 bytes
// each, and then the JSON.
constexpr std::size_t kJsonLengthOffset = 12, kJsonOffset = 20;

// Throws a std::logic_error by way of its subclass, as `at` and `substr` do with
// std::out_of_range, so one catch in `parseBinaryGltf` takes them all.
void require(bool condition) {
    if (!condition) throw std::invalid_argument("malformed glTF");
}

// The library recurses without limit on nested JSON, which our own parser refuses.
void checkNesting(std::string_view bytes) {
    require(bytes.size() >= kJsonOffset);
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + kJsonLengthOffset, sizeof length);
    require(parseJson(bytes.substr(kJsonOffset, length)).isDictionary());
}

tinygltf::Model readDocument(std::string_view bytes) {
    // Has to come before the load, which is where the recursion happens.
    checkNesting(bytes);
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({});                                     // a model refers to no other file
    loader.SetImageLoader([](auto...) { return true; }, nullptr);  // the picture is decoded later, within its bounds
    tinygltf::Model document;
    std::string errors, warnings;
    require(loader.LoadBinaryFromMemory(&document, &errors, &warnings,
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<unsigned>(bytes.size())));
    return document;
}

// A view into the document's own buffer, good for as long as the document lives. An index of -1,
// the library's mark for none, becomes a huge one that `at` refuses.
std::string_view bytesOf(const tinygltf::Model& document, int viewIndex) {
    const tinygltf::BufferView& view = document.bufferViews.at(viewIndex);
    const std::vector<unsigned char>& buffer = document.buffers.at(view.buffer).data;
    const std::string_view all(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    const std::string_view bytes = all.substr(view.byteOffset, view.byteLength);
    // `substr` throws for an offset past the end but merely shortens a length that is too great:
    // 20 bytes from offset 90 of 100 come back as 10, and are refused here.
    require(bytes.size() == view.byteLength);
    return bytes;
}

// Copies an accessor's rows out of its buffer. The result has at least one row, which callers
// count on.
template <class Row>
std::vector<Row> readRows(const tinygltf::Model& document, int index, int componentType, int type) {
    const tinygltf::Accessor& accessor = document.accessors.at(index);
    require(accessor.componentType == componentType && accessor.type == type && !accessor.sparse.isSparse);
    const std::string_view bytes = bytesOf(document, accessor.bufferView).substr(accessor.byteOffset);
    // A stride of 0 means that the rows are packed tightly.
    const std::size_t stride = std::max(document.bufferViews.at(accessor.bufferView).byteStride, sizeof(Row));
    // Both checks come before the next line's subtractions, which would wrap below zero without
    // them.
    require(accessor.count > 0 && bytes.size() >= sizeof(Row));
    // The last row needs no padding after it: 3 rows of 12 bytes at a stride of 16 take 44 bytes,
    // and (44 - 12) / 16 = 2 allows a count of 3. Dividing, where count times stride could
    // overflow, also bounds the count before memory is set aside for it.
    require(accessor.count - 1 <= (bytes.size() - sizeof(Row)) / stride);
    std::vector<Row> rows(accessor.count);
    for (std::size_t i = 0; i < rows.size(); ++i) std::memcpy(&rows[i], bytes.data() + i * stride, sizeof(Row));
    return rows;
}

// The accessor type follows from the size of the row: a Vec3 is 3 floats, so entry 2. A row must
// be made of one to four floats.
template <class Row>
std::vector<Row> readFloats(const tinygltf::Model& document, int index) {
    constexpr int kTypes[] = {TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4};
    return readRows<Row>(document, index, TINYGLTF_COMPONENT_TYPE_FLOAT, kTypes[sizeof(Row) / sizeof(float) - 1]);
}

Geometry readShape(const tinygltf::Model& document, const tinygltf::Mesh& mesh) {
    require(mesh.primitives.size() == 1);
    const tinygltf::Primitive& primitive = mesh.primitives.front();
    const auto positions = readFloats<Vec3>(document, primitive.attributes.at("POSITION"));
    const auto normals = readFloats<Vec3>(document, primitive.attributes.at("NORMAL"));
    const auto uvs = readFloats<Vec2>(document, primitive.attributes.at("TEXCOORD_0"));
    // With 65536 vertices at most, a 16-bit index reaches them all.
    require(primitive.mode == TINYGLTF_MODE_TRIANGLES && positions.size() <= Geometry::kMostVertices);

    Geometry shape;
    for (std::size_t i = 0; i < positions.size(); ++i)
        shape.vertices.push_back({positions[i], normals.at(i), uvs.at(i)});
    shape.indices = readRows<std::uint16_t>(document, primitive.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                            TINYGLTF_TYPE_SCALAR);
    // An index past the vertices would make later readers of the shape, on the CPU or the GPU, run
    // off its end.
    require(*std::max_element(shape.indices.begin(), shape.indices.end()) < shape.vertices.size());
    return shape;
}

// Overwrites the channel's first value, which must exist already. Numbers that the file leaves out
// keep what the joint started with.
void setRestValue(Channel& channel, const std::vector<double>& numbers) {
    require(numbers.size() <= 4);
    for (int i = 0; const double number : numbers) channel.values.front()[i++] = Value(number).asFloat();
}

Joint restingJoint(const tinygltf::Node& node, int parent) {
    // A joint keeps its translation, rotation and scale apart, so a node given as one matrix is
    // refused.
    require(node.matrix.empty());
    Joint joint{parent};
    setRestValue(joint.translation, node.translation);
    setRestValue(joint.rotation, node.rotation);
    setRestValue(joint.scale, node.scale);
    return joint;
}

// Adds the scene's nodes, parents first, and returns each node's joint.
std::map<int, int> readTree(const tinygltf::Model& document, ModelFile& file) {
    std::vector<std::pair<int, int>> waiting;  // a node, and its parent's joint
    // The default scene is -1 where the file names none, and then the first is taken.
    for (const int root : document.scenes.at(std::max(document.defaultScene, 0)).nodes) {
        waiting.emplace_back(root, Joint::kNoParent);
    }
    std::map<int, int> jointOf;
    // The list grows as it is walked, and a node's place in it is its joint: root 5 with children
    // 2 and 7 gives joints 0, 1 and 2. A parent so comes before its children, as `Model::getParts`
    // needs to work out the transforms in one pass.
    for (int joint = 0; joint < std::ssize(waiting); ++joint) {
        // Copied, as adding the children may move the list's memory.
        const auto [index, parent] = waiting[joint];
        require(waiting.size() <= kMostJoints && jointOf.emplace(index, joint).second);  // a cycle meets a node twice
        const tinygltf::Node& node = document.nodes.at(index);
        file.joints.push_back(restingJoint(node, parent));
        // A node without a mesh gets an empty shape, so that shapes and joints share their
        // indices.
        file.shapes.push_back(node.mesh < 0 ? Geometry() : readShape(document, document.meshes.at(node.mesh)));
        for (const int child : node.children) waiting.emplace_back(child, joint);
    }
    return jointOf;
}

Channel readChannel(const tinygltf::Model& document, const tinygltf::AnimationSampler& sampler, bool turns) {
    Channel channel{readFloats<float>(document, sampler.input)};
    if (turns) {
        channel.values = readFloats<Vec4>(document, sampler.output);
    } else {
        // Moves and scales have three numbers and leave the fourth at 0.
        for (const Vec3 value : readFloats<Vec3>(document, sampler.output)) channel.values.emplace_back(value, 0);
    }
    const std::vector<float>& times = channel.times;
    require(sampler.interpolation == "LINEAR" && channel.values.size() == times.size());
    // Asked before the order is, since a NaN compares false with everything: 1, NaN, 0 would pass
    // for sorted.
    require(std::all_of(times.begin(), times.end(), [](float time) { return std::isfinite(time); }));
    require(std::is_sorted(times.begin(), times.end()));
    return channel;
}

void readClip(const tinygltf::Model& document, const std::map<int, int>& jointOf, ModelFile& file) {
    static const std::map<std::string, Channel Joint::*> kProperties{
        {"translation", &Joint::translation}, {"rotation", &Joint::rotation}, {"scale", &Joint::scale}};
    // Later animations in the file are ignored.
    const tinygltf::Animation& clip = document.animations.front();
    for (const tinygltf::AnimationChannel& channel : clip.channels) {
        // A path other than these three, such as the weights of morph targets, makes `at` throw,
        // and the whole file is refused.
        const auto property = kProperties.at(channel.target_path);
        // The keyed channel replaces the rest value. A target outside the scene has no joint, and
        // is refused too.
        file.joints[jointOf.at(channel.target_node)].*property =
            readChannel(document, clip.samplers.at(channel.sampler), property == &Joint::rotation);
    }
}

}  // namespace

std::optional<ModelFile> parseBinaryGltf(std::string_view bytes) try {
    const tinygltf::Model document = readDocument(bytes);
    ModelFile file;
    const std::map<int, int> jointOf = readTree(document, file);
    if (!document.animations.empty()) readClip(document, jointOf, file);
    file.texture = decodeImage(bytesOf(document, document.images.at(0).bufferView));
    require(file.texture && !file.joints.empty());
    return file;
} catch (const std::logic_error&) {
    // Other exceptions, such as a failure to get memory, go on to the caller.
    return std::nullopt;
}

}  // namespace engine
