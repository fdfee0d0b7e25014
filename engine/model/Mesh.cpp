#include "engine/model/Mesh.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<JointedMesh> JointedMesh::create(std::span<const Geometry* const> parts, int mostJoints) {
    std::unique_ptr<JointedMesh> mesh(new JointedMesh);
    mesh->_parts = static_cast<int>(parts.size());
    std::size_t vertexCount = 0, indexCount = 0;
    for (const Geometry* part : parts) vertexCount += part->vertices.size(), indexCount += part->indices.size();
    mesh->_vertices.reserve(vertexCount);
    mesh->_indices.reserve(indexCount);
    for (int part = 0; part < mesh->_parts; ++part) {
        const auto first = static_cast<std::uint16_t>(mesh->_vertices.size());
        for (const Geometry::Vertex& vertex : parts[part]->vertices) {
            mesh->_vertices.push_back({vertex.position, vertex.normal, vertex.uv, static_cast<float>(part)});
        }
        for (const std::uint16_t index : parts[part]->indices) mesh->_indices.push_back(first + index);
        mesh->_partEnds.push_back(static_cast<int>(mesh->_indices.size()));
    }
    const std::size_t vertices = mesh->_vertices.size();
    if (mesh->_parts > mostJoints || vertices > Geometry::kMostVertices || mesh->_indices.empty()) return nullptr;
    constexpr std::size_t kJoinedVerticesPerCall = 200;  // as the class says why
    const auto partCount = static_cast<std::size_t>(mesh->_parts);
    mesh->_joined =
        vertices <= kJoinedVerticesPerCall || (partCount > 1 && vertices / (partCount - 1) <= kJoinedVerticesPerCall);
    mesh->_mostCopies = vertices <= kJoinedVerticesPerCall ? mostJoints / mesh->_parts : 1;
    mesh->_indexCount = static_cast<int>(mesh->_indices.size());
    glGenBuffers(1, &mesh->_vertexBuffer);
    glGenBuffers(1, &mesh->_indexBuffer);
    mesh->hold(1);
    return mesh;
}

JointedMesh::~JointedMesh() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void JointedMesh::hold(int copies) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    _copiesHeld = copies;
    if (copies == 1) {  // most models: no copy of the copy
        glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indices.size() * sizeof _indices[0], _indices.data(), GL_STATIC_DRAW);
        if (copies == _mostCopies) _vertices = {}, _indices = {};
        return;
    }
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    vertices.reserve(copies * _vertices.size());
    indices.reserve(copies * _indices.size());
    for (int copy = 0; copy < copies; ++copy) {
        const auto first = static_cast<std::uint16_t>(copy * _vertices.size());
        for (Vertex vertex : _vertices) {
            vertex.joint += static_cast<float>(copy * _parts);
            vertices.push_back(vertex);
        }
        for (const std::uint16_t index : _indices) indices.push_back(first + index);
    }
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    if (copies == _mostCopies) _vertices = {}, _indices = {};  // no more copies to make from them
}

void JointedMesh::bind(bool joints) const {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    for (const AttributeLayout& layout :
         {AttributeLayout{Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position)},
          AttributeLayout{Attribute::Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal)},
          AttributeLayout{Attribute::TexCoord, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv)}}) {
        layout.bind();
    }
    // An attribute more makes the GL check its arrays again at each call, which a part's call does without.
    if (joints) AttributeLayout{Attribute::Joint, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, joint)}.bind();
}

void JointedMesh::drawCopies(int copies) {
    // Most models are drawn one at a time, so copies are made only as a call needs them, and then a few ahead.
    if (copies > _copiesHeld) hold(std::min(std::max(copies, _copiesHeld * 2), _mostCopies));
    bind(true);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(copies * _indexCount), GL_UNSIGNED_SHORT, nullptr);
    renderer().countDrawCall();
}

void JointedMesh::drawPart(int part) {
    const int first = part == 0 ? 0 : _partEnds[part - 1], count = _partEnds[part] - first;
    bind(false);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint16_t)));
    renderer().countDrawCall();
}

}  // namespace engine
