// Triangles, and the parts of a model in static buffers on the GPU.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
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

// Consecutive parts of a model in one buffer, each vertex with the index of its part's matrix in an array of them, so
// that the parts go out in one draw call; and as many copies of them, each with matrices of its own, as one call has
// drawn of the model, so that models of one kind that are drawn one after another go out in one call too. Draw calls
// cost a software GL more than the vertices, and the same triangles in the same order draw the same pixels.
class JointedMesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        float joint;  // the part within its copy, and the copy: part + copy * parts
    };

    // Parts may be empty, and keep their matrix. At most `mostJoints` matrices, and 65,536 vertices, a call.
    // Null where there are no triangles, or too many vertices or parts for one call.
    static std::unique_ptr<JointedMesh> create(std::span<const Geometry* const> parts, int mostJoints);
    ~JointedMesh();
    JointedMesh(const JointedMesh&) = delete;
    JointedMesh& operator=(const JointedMesh&) = delete;

    int getPartCount() const { return _parts; }
    // How many copies one call can draw.
    int getMostCopies() const { return _mostCopies; }

    // Binds the buffers and attributes for `copies` and draws them, the first copy's parts first.
    void drawCopies(int copies);

private:
    JointedMesh() = default;
    // Puts that many copies in the buffers, which are left bound.
    void hold(int copies);

    std::vector<Vertex> _vertices;  // of one copy, from which more are made
    std::vector<std::uint16_t> _indices;
    unsigned _vertexBuffer = 0, _indexBuffer = 0;
    int _parts = 0, _indexCount = 0, _copiesHeld = 0, _mostCopies = 0;
};

}  // namespace engine
