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

bool Mesh::init(const Geometry& geometry) {
    if (geometry.indices.empty()) return false;
    _vertexBuffer = staticBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    _indexBuffer = staticBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    _indexCount = static_cast<int>(geometry.indices.size());
    if (geometry.vertices.size() <= kMostKeptVertices) _kept = geometry;
    return true;
}

Mesh::~Mesh() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

const std::array<AttributeLayout, 3>& Mesh::attributes() {
    using Corner = Geometry::Vertex;
    static constexpr std::array<AttributeLayout, 3> kLayouts{{
        {Attribute::Position, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position)},
        {Attribute::Normal, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, normal)},
        {Attribute::TexCoord, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv)},
    }};
    return kLayouts;
}

void Mesh::bindBuffers() const {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
}

void Mesh::drawTriangles() const {
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_SHORT, nullptr);
    renderer().countDrawCall();
}

}  // namespace engine
