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
// that a small model's parts go out in one draw call; and as many copies of them, each with matrices of its own, as one
// call has drawn of the model, so that small models of one kind drawn one after another go out in one call too. The
// same triangles in the same order draw the same pixels. A large model goes out a part per call, each with its matrix.
//
// Why only small ones: a vertex that takes its matrices from an array by its index costs a software GL's thread more
// than one that takes the call's, as each lane of its vertex program fetches them on its own, and with no flush inside
// a frame a call costs that thread little more than the vertices of a few small models. Counted with the instruction
// counter at the last boss, joining the parts of the planes and the copies of the wingmen (hundreds of vertices each)
// cost more than the 19 calls it saved; joining up to 200 vertices a copy takes in the pickups, of a few dozen.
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
    // Whether its parts and copies go out in one call, their matrices indexed by a_joint.
    bool isJoined() const { return _joined; }
    // How many copies one call can draw: 1 unless it is joined.
    int getMostCopies() const { return _mostCopies; }

    // Binds the buffers and attributes for `copies` and draws them, the first copy's parts first.
    void drawCopies(int copies);
    bool hasTriangles(int part) const { return _partEnds[part] > (part == 0 ? 0 : _partEnds[part - 1]); }
    // Binds them and draws one part of the first copy.
    void drawPart(int part);

private:
    JointedMesh() = default;
    // Puts that many copies in the buffers.
    void hold(int copies);
    void bind(bool joints) const;

    std::vector<Vertex> _vertices;  // of one copy, from which more are made
    std::vector<std::uint16_t> _indices;
    std::vector<int> _partEnds;  // where each part's indices end
    unsigned _vertexBuffer = 0, _indexBuffer = 0;
    int _parts = 0, _indexCount = 0, _copiesHeld = 0, _mostCopies = 0;
    bool _joined = false;
};

}  // namespace engine
