// Triangles in static buffers on the GPU, and for a small mesh a copy in memory too, from which copies of it can be
// put together in one stream buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/ShaderProgram.h"

namespace engine {

struct Geometry {
    static constexpr std::size_t kMostVertices = 65536;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;  // from the texture's top left
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

// Triangles in static buffers on the GPU, held by value: a mesh of the package, or one that a model makes of its own.
class MeshBuffers {
public:
    MeshBuffers() = default;
    // Empty, and nothing to draw, without indices.
    explicit MeshBuffers(const Geometry& geometry);
    // From corners of another layout, which the pass that draws them binds.
    MeshBuffers(std::span<const std::byte> corners, const std::vector<std::uint16_t>& indices);
    MeshBuffers(MeshBuffers&& other) noexcept { *this = std::move(other); }
    MeshBuffers& operator=(MeshBuffers&& other) noexcept;
    ~MeshBuffers();

    explicit operator bool() const { return _indexCount > 0; }

    // Position, normal and texture coordinates.
    static const std::array<AttributeLayout, 3>& attributes();

    // A pass binds the vertex and index buffers, applies its program and attributes, and then draws.
    void bindBuffers() const;
    void drawTriangles() const;

private:
    unsigned _vertexBuffer = 0, _indexBuffer = 0;
    int _indexCount = 0;
};

class Mesh : public Ref, public MeshBuffers {
public:
    // A mesh of at most this many corners gives its geometry to be copied: crystals have 24 and 36, a missile 152.
    static constexpr std::size_t kMostKeptVertices = 64;
    // And one of at most this many can be drawn with its outline in the same call.
    static constexpr std::size_t kMostShelledVertices = 256;

    static Mesh* create(const Geometry& geometry) { return make<Mesh>(geometry); }
    bool init(const Geometry& geometry);

    // Empty unless the mesh is small.
    const Geometry& getKeptGeometry() const;

    // The triangles, and after them the same ones turned inside out as a shell: corners laid out as
    // `shelledAttributes` says, with a weight of 0 on the body's and 1 on the shell's. Made at the first call; empty
    // for a mesh of more than `kMostShelledVertices`.
    const MeshBuffers& getShelled() const;
    // Those of `attributes`, and the weight as a_color.
    static const std::array<AttributeLayout, 4>& shelledAttributes();

private:
    Geometry _kept;  // up to kMostShelledVertices
    mutable MeshBuffers _shelled;
};

}  // namespace engine
