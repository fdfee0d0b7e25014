#include "engine/model/Mesh.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

template <class T>
GLuint staticBuffer(GLenum target, const std::vector<T>& items) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

MeshBuffers::MeshBuffers(const Geometry& geometry) {
    if (geometry.indices.empty()) return;
    _vertexBuffer = staticBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    _indexBuffer = staticBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    _indexCount = static_cast<int>(geometry.indices.size());
}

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
    static_cast<MeshBuffers&>(*this) = MeshBuffers(geometry);
    if (geometry.vertices.size() <= kMostKeptVertices) _kept = geometry;
    return static_cast<bool>(*this);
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
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_SHORT, nullptr);
    renderer().countDrawCall();
}

}  // namespace engine
