/*
 * Turns the text of an .obj into a model with one joint and one geometry, into which all the
 * file's shapes are merged. The format indexes positions, normals and texture coordinates
 * separately, so corners are first matched by all three indices to get a single index each. Bad
 * data is thrown from the helpers and ends as an empty result in `parseObj`.
 */
#include <tiny_obj_loader.h>

#include <stdexcept>

#include "engine/model/ModelFile.h"

namespace engine {
namespace {

// Throws std::out_of_range for an index that is absent or too large.
template <int Size>
glm::vec<Size, float> row(const std::vector<float>& table, int index) {
    glm::vec<Size, float> result;
    // A negative index wraps to a huge one in the cast, so `at` throws for it as well.
    for (int i = 0; i < Size; ++i) result[i] = table.at(static_cast<std::size_t>(index) * Size + i);
    return result;
}

Geometry::Vertex vertexAt(const tinyobj::attrib_t& tables, const tinyobj::index_t& corner) {
    const Vec2 uv = row<2>(tables.texcoords, corner.texcoord_index);
    return {
        row<3>(tables.vertices, corner.vertex_index), row<3>(tables.normals, corner.normal_index), {uv.x, 1 - uv.y}};
}

Geometry joinShapes(const tinyobj::ObjReader& reader) {
    Geometry geometry;
    std::map<std::array<int, 3>, std::size_t> known;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const auto& sides = shape.mesh.num_face_vertices;
        // Triangulation is switched off in `parseObj`, so a lone quad arrives with 4 corners where
        // 3 are expected.
        if (shape.mesh.indices.size() != sides.size() * 3) throw std::invalid_argument("not triangles");
        for (const tinyobj::index_t& corner : shape.mesh.indices) {
            // The size is taken before the insertion, so it equals the place the new vertex gets.
            // Corners A B C, A C D make four vertices and the indices 0 1 2 0 2 3.
            const auto [entry, isNew] =
                known.try_emplace({corner.vertex_index, corner.normal_index, corner.texcoord_index}, known.size());
            if (isNew) geometry.vertices.push_back(vertexAt(reader.GetAttrib(), corner));
            geometry.indices.push_back(static_cast<std::uint16_t>(entry->second));
        }
    }
    return geometry;
}

}  // namespace

std::optional<ModelFile> parseObj(std::string_view text) try {
    tinyobj::ObjReaderConfig config;
    config.triangulate = config.vertex_color = false;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(std::string(text), "", config)) return std::nullopt;
    Geometry geometry = joinShapes(reader);
    if (geometry.indices.empty() || geometry.vertices.size() > Geometry::kMostVertices) return std::nullopt;
    return ModelFile{{Joint()}, {std::move(geometry)}};
} catch (const std::logic_error&) {
    // Both `out_of_range` and `invalid_argument` derive from `logic_error`.
    return std::nullopt;
}

}  // namespace engine
