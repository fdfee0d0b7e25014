/*
 * Puts triangles into static GL buffers and draws them, and keeps a small mesh's geometry in
 * memory for copies and for the outline. The GL buffers belong to one `MeshBuffers` at a time and
 * pass on by swapping. To draw, the buffers are bound first, then the attribute layouts, and the
 * draw comes last, since the GL ties a layout to the vertex buffer bound at that moment. Making,
 * drawing and destroying them need the GL context to be current.
 */
#include "engine/model/Mesh.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Leaves the new buffer bound to its target; the caller has to delete it.
GLuint staticBuffer(GLenum target, std::span<const std::byte> bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    return buffer;
}

struct ShelledCorner {
    Geometry::Vertex corner;
    float shell;
};

const Geometry kNoGeometry;

}  // namespace

MeshBuffers::MeshBuffers(const Geometry& geometry)
    : MeshBuffers(std::as_bytes(std::span(geometry.vertices)), geometry.indices) {}

MeshBuffers::MeshBuffers(std::span<const std::byte> corners, const std::vector<std::uint16_t>& indices) {
    // The names stay 0, so the destructor has nothing to delete.
    if (indices.empty()) return;
    _vertexBuffer = staticBuffer(GL_ARRAY_BUFFER, corners);
    _indexBuffer = staticBuffer(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices)));
    _indexCount = static_cast<int>(indices.size());
}

// What this one held goes to `other`, whose destructor deletes it.
MeshBuffers& MeshBuffers::operator=(MeshBuffers&& other) noexcept {
    std::swap(_vertexBuffer, other._vertexBuffer);
    std::swap(_indexBuffer, other._indexBuffer);
    std::swap(_indexCount, other._indexCount);
    return *this;
}

MeshBuffers::~MeshBuffers() {
    if (_vertexBuffer) glDeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer) glDeleteBuffers(1, &_indexBuffer);
}

bool Mesh::init(const Geometry& geometry) {
    // The cast picks the base's assignment, which leaves the kept geometry alone. The temporary
    // takes the old buffers with it.
    static_cast<MeshBuffers&>(*this) = MeshBuffers(geometry);
    if (geometry.vertices.size() <= kMostShelledVertices) _kept = geometry;
    return static_cast<bool>(*this);
}

const Geometry& Mesh::getKeptGeometry() const {
    // A mesh of 65 to 256 corners is kept for its shell, but looks empty here, by which
    // `Model::init` knows not to batch it.
    return _kept.vertices.size() <= kMostKeptVertices ? _kept : kNoGeometry;
}

// The shell's triangles are the body's with their winding reversed, so that the culling of back faces that draws the
// body keeps the shell's far side, which the program pushes out along the normals; as they come after the body's, the
// GL fills them after it, as a second pass would.
const MeshBuffers& Mesh::getShelled() const {
    if (_shelled || _kept.vertices.empty()) return _shelled;
    std::vector<ShelledCorner> corners;
    // The body's corners first and then the shell's, so the shell's copy of a corner lies one
    // vertex count further on.
    for (const float shell : {0.f, 1.f}) {
        for (const Geometry::Vertex& corner : _kept.vertices) corners.push_back({corner, shell});
    }
    std::vector<std::uint16_t> indices = _kept.indices;
    // With at most 256 corners kept, the doubled count of 512 stays well within 16 bits.
    const auto shellFirst = static_cast<std::uint16_t>(_kept.vertices.size());
    for (std::size_t i = 0; i + 2 < _kept.indices.size(); i += 3) {
        // Swapping the last two corners reverses the winding: with 24 corners, triangle 0, 1, 2
        // gives 24, 26, 25.
        for (const std::size_t corner : {i, i + 2, i + 1}) indices.push_back(shellFirst + _kept.indices[corner]);
    }
    _shelled = MeshBuffers(std::as_bytes(std::span(corners)), indices);
    return _shelled;
}

const std::array<AttributeLayout, 4>& Mesh::shelledAttributes() {
    using Corner = ShelledCorner;
    // The stride is that of the whole `ShelledCorner`, so these fit the buffers of `getShelled`
    // and not a mesh's own.
    static constexpr std::array<AttributeLayout, 4> kLayouts{{
        {Attribute::Position, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, corner.position)},
        {Attribute::Normal, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, corner.normal)},
        {Attribute::TexCoord, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, corner.uv)},
        {Attribute::Color, 1, GL_FLOAT, sizeof(Corner), offsetof(Corner, shell)},
    }};
    return kLayouts;
}

const std::array<AttributeLayout, 3>& MeshBuffers::attributes() {
    using Corner = Geometry::Vertex;
    static constexpr std::array<AttributeLayout, 3> kLayouts{{
        {Attribute::Position, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position)},
        {Attribute::Normal, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, normal)},
        {Attribute::TexCoord, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv)},
    }};
    return kLayouts;
}

void MeshBuffers::bindBuffers() const {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
}

void MeshBuffers::drawTriangles() const {
    // The null pointer is an offset of 0 into the bound index buffer, so `bindBuffers` must have
    // run.
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_SHORT, nullptr);
    renderer().countDrawCall();
}

}  // namespace engine
