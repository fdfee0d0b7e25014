#include "engine/model/Mesh.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<JointedMesh> JointedMesh::create(std::span<const Geometry* const> parts, int mostJoints) {
    std::unique_ptr<JointedMesh> mesh(new JointedMesh);
    mesh->_parts = static_cast<int>(parts.size());
    for (int part = 0; part < mesh->_parts; ++part) {
        const auto first = static_cast<std::uint16_t>(mesh->_vertices.size());
        for (const Geometry::Vertex& vertex : parts[part]->vertices) {
            mesh->_vertices.push_back({vertex.position, vertex.normal, vertex.uv, static_cast<float>(part)});
        }
        for (const std::uint16_t index : parts[part]->indices) mesh->_indices.push_back(first + index);
    }
    const std::size_t vertices = mesh->_vertices.size();
    if (mesh->_parts > mostJoints || vertices > Geometry::kMostVertices || mesh->_indices.empty()) return nullptr;
    // Copies are for the small models that come in numbers, such as pickups and wingmen; a large one is seldom drawn
    // twice in a row, and its copies, and the vertices kept to make them, would hold much memory.
    constexpr std::size_t kMostCopiedVertices = 2048;
    mesh->_mostCopies =
        std::min(mostJoints / mesh->_parts, static_cast<int>(std::max<std::size_t>(1, kMostCopiedVertices / vertices)));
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
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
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

void JointedMesh::drawCopies(int copies) {
    // Most models are drawn one at a time, so copies are made only as a call needs them, and then a few ahead.
    if (copies > _copiesHeld) hold(std::min(std::max(copies, _copiesHeld * 2), _mostCopies));
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    for (const AttributeLayout& layout :
         {AttributeLayout{Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position)},
          AttributeLayout{Attribute::Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal)},
          AttributeLayout{Attribute::TexCoord, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv)},
          AttributeLayout{Attribute::Joint, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, joint)}}) {
        layout.bind();
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(copies * _indexCount), GL_UNSIGNED_SHORT, nullptr);
    renderer().countDrawCall();
}

}  // namespace engine
