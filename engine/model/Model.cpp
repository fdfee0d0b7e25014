#include "engine/model/Model.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/action/Actions.h"
#include "engine/base/Service.h"
#include "engine/model/ModelCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A warm key light from the top left, a cool fill, a rim and a highlight. Faces are flat, so lighting their
// corners loses nothing. With OUTLINED defined, the program also draws a shell: see `Mesh::getShelled`.
constexpr std::string_view kVertexSource = R"(
#ifdef OUTLINED
attribute float a_color;  // the shell's weight: 1 on its corners, 0 on the body's
uniform float u_outlinePush;  // model units along the normal
varying float v_shell;
#endif
attribute vec4 a_position;
attribute vec3 a_normal;
attribute vec2 a_texCoord;
uniform mat4 u_modelViewProjection;
uniform mat4 u_model;
varying vec2 v_texCoord;
varying vec3 v_light;  // key, rim, highlight
const vec3 kKey = vec3(-0.48, 0.56, 0.68);
const vec3 kHalfway = vec3(-0.26, 0.31, 0.915);
void main() {
    vec3 normal = normalize((u_model * vec4(a_normal, 0.0)).xyz);
    float edge = 1.0 - max(normal.z, 0.0);
    v_light = vec3(max(dot(normal, kKey), 0.0),
                   0.3 * edge * edge * max(normal.x + 0.3, 0.0),
                   0.4 * pow(max(dot(normal, kHalfway), 0.001), 40.0));
    v_texCoord = a_texCoord;
    vec4 position = a_position;
#ifdef OUTLINED
    position.xyz += a_normal * u_outlinePush * a_color;
    v_shell = a_color;
#endif
    gl_Position = u_modelViewProjection * position;
})";

constexpr std::string_view kFragmentSource = R"(
#ifdef OUTLINED
uniform vec4 u_outline;
varying float v_shell;
#endif
uniform vec4 u_tint;
uniform vec4 u_glow;
varying vec2 v_texCoord;
varying vec3 v_light;
const vec3 kFillColor = vec3(0.2, 0.24, 0.36);
const vec3 kKeyColor = vec3(1.0, 0.95, 0.86);
const vec3 kRimColor = vec3(0.0, 0.85, 1.0);
void main() {
    vec4 paint = texture2D(u_texture, v_texCoord);
    vec3 lit = paint.rgb * (kFillColor + kKeyColor * v_light.x) + kRimColor * v_light.y + v_light.z;
    vec3 color = min(mix(paint.rgb, lit, paint.a), 1.0);
    // The glow follows the surface's brightness, up to white heat, so the shape still shows through it.
    float heat = max(color.r, max(color.g, color.b));
    vec3 glow = u_glow.rgb * (0.35 + 0.9 * heat) + u_glow.a * 0.45 * heat * heat * heat;
    gl_FragColor = vec4(min(color * u_tint.rgb + glow, u_tint.a), u_tint.a);
#ifdef OUTLINED
    // Not a branch: on a software GL that moved the body's colours by a rounding, where a mix by exactly 0 or 1
    // leaves them as the plain program has them.
    gl_FragColor = mix(gl_FragColor, u_outline, step(0.5, v_shell));
#endif
})";

struct Lighting {
    explicit Lighting(std::string_view defines = {})
        : program(ShaderProgram::createTextured(std::string(defines) + std::string(kVertexSource),
                                                std::string(defines) + std::string(kFragmentSource))) {}

    RefPtr<ShaderProgram> program;
    int tint = program->uniformLocation("u_tint");
    int glow = program->uniformLocation("u_glow");

    // Multiplying alone would turn blue paint black under a red tint, and leave red paint as it was. So the more
    // saturated a tint is, the more of it is a glow instead.
    void setTint(Color color, float alpha) const {
        const Vec3 share = Vec3(color.r, color.g, color.b) / 255.f;
        const float saturation = std::max({share.r, share.g, share.b}) - std::min({share.r, share.g, share.b});
        const Vec4 multiplied = Vec4(share * (1 - saturation), 1) * alpha;
        const Vec4 glowing = Vec4(share, 1) * saturation * alpha;
        glUniform4fv(tint, 1, &multiplied.x);
        glUniform4fv(glow, 1, &glowing.x);
    }
};

struct OutlinedLighting : Lighting {
    OutlinedLighting() : Lighting("#define OUTLINED\n") {}
    int outline = program->uniformLocation("u_outline");
    int push = program->uniformLocation("u_outlinePush");
};

void setModelState(int opacity, Texture& texture) {
    if (opacity == 255) glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    texture.bind();
}

// Copies of a small model that are drawn one after another with one texture, tint and opacity, such as the crystals
// that a broken boss scatters, go out in one call. Their corners are put in the world here, into one stream buffer a
// call, and the program takes the view's projection and an identity model, so that no vertex needs a matrix of its
// copy's own. Why on the CPU: a software GL spends more on a call than on a few dozen corners, and a vertex that
// fetched its copy's matrices from an array by an index cost its thread more than the calls that it saved. The corners
// keep the layout of a mesh's own, for which the GL has its vertex program built already.
class CopyBatch final : public DrawBatch {
public:
    struct Kind {
        const SharedModel* model = nullptr;
        Texture* texture = nullptr;
        Color tint;
        int opacity = 0;
        bool operator==(const Kind&) const = default;
    };

    CopyBatch() {
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
    }
    ~CopyBatch() override {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
    CopyBatch(const CopyBatch&) = delete;
    CopyBatch& operator=(const CopyBatch&) = delete;

    // Opens the batch for a copy of that kind unless the open one takes it.
    void makeRoom(Renderer& renderer, const Kind& kind, std::size_t corners) {
        if (renderer.isOpen(*this) && kind == _kind && _corners.size() + corners <= Geometry::kMostVertices) return;
        renderer.openBatch(*this);
        _kind = kind;
        _texture = kind.texture;
    }

    void add(const Mat4& transform, std::span<const Model::Part> parts) {
        for (const Model::Part& part : parts) {
            if (!part.mesh) continue;
            // As glm works out `model * Vec4(position, 1)`, a column at a time, without a call for each corner.
            const Mat4 model = transform * part.transform;
            const Vec3 x(model[0]), y(model[1]), z(model[2]), origin(model[3]);
            const Geometry& geometry = part.mesh->getKeptGeometry();
            const auto first = static_cast<std::uint16_t>(_corners.size());
            for (const Geometry::Vertex& vertex : geometry.vertices) {
                const Vec3 at = vertex.position, normal = vertex.normal;
                _corners.push_back({(x * at.x + y * at.y) + (z * at.z + origin),
                                    (x * normal.x + y * normal.y) + z * normal.z, vertex.uv});
            }
            for (const std::uint16_t index : geometry.indices) _indices.push_back(first + index);
        }
    }

    void send() override {
        const Lighting& lighting = service<Lighting>();
        setModelState(_kind.opacity, *_texture);
        lighting.program->use(Mat4(1));
        lighting.setTint(_kind.tint, static_cast<float>(_kind.opacity) / 255);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, _corners.size() * sizeof _corners[0], _corners.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indices.size() * sizeof _indices[0], _indices.data(), GL_STREAM_DRAW);
        for (const AttributeLayout& layout : Mesh::attributes()) layout.bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, nullptr);
        renderer().countDrawCall();
        _corners.clear();
        _indices.clear();
        _kind = {};
        _texture = nullptr;  // which would keep it from being set aside
    }

private:
    Kind _kind;
    RefPtr<Texture> _texture;
    std::vector<Geometry::Vertex> _corners;  // in the world
    std::vector<std::uint16_t> _indices;
    unsigned _vertexBuffer = 0, _indexBuffer = 0;
};

}  // namespace

bool Model::init(std::string_view file, std::string_view textureFile) {
    _shared = models().load(file);
    if (!_shared) return false;
    _texture = textureFile.empty() ? _shared->texture.get() : models().loadTexture(textureFile);
    for (const RefPtr<Mesh>& mesh : _shared->meshes) {
        _parts.push_back({mesh, Mat4(1)});
        if (mesh) _cornerCount += mesh->getKeptGeometry().vertices.size();
        _copiable = _copiable && (!mesh || !mesh->getKeptGeometry().vertices.empty());
    }
    _copiable = _copiable && _cornerCount <= Mesh::kMostKeptVertices;
    return _texture != nullptr;
}

void Model::setClipTime(float seconds) {
    _clipTime = seconds;
    _poseIsStale = true;
}

std::span<const Model::Part> Model::getParts() {
    if (!std::exchange(_poseIsStale, false)) return _parts;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Joint& joint = _shared->joints[i];
        const Mat4 own = joint.transformAt(_clipTime);
        _parts[i].transform = joint.parent == Joint::kNoParent ? own : _parts[joint.parent].transform * own;
    }
    return _parts;
}

// A draw call costs the GL's own thread more than the few thousand corners of a model cost this one, so a pose that
// holds, as a ship's does between its clips, is joined once and drawn in one call. A pose in motion would be joined
// anew every frame, and is drawn a part at a time instead. The corners are the parts' own, moved on the CPU, and the
// triangles keep their order, so depth and culling decide as they did part by part.
const MeshBuffers* Model::joinedPose() {
    if (_shared->shapes.empty()) return nullptr;
    const bool holds = _clipTimeDrawn == _clipTime;
    _clipTimeDrawn = _clipTime;
    if (!holds) return nullptr;
    if (_joined && _joinedClipTime == _clipTime) return &_joined;
    Geometry joined;
    const std::span<const Part> parts = getParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Geometry& shape = _shared->shapes[i];
        if (!parts[i].mesh) continue;
        const auto first = static_cast<std::uint16_t>(joined.vertices.size());
        // The normal goes as the lighting takes it, through the part's matrix without its move.
        const Mat4& move = parts[i].transform;
        for (const Geometry::Vertex& corner : shape.vertices) {
            joined.vertices.push_back(
                {Vec3(move * Vec4(corner.position, 1)), Vec3(move * Vec4(corner.normal, 0)), corner.uv});
        }
        for (const std::uint16_t index : shape.indices) joined.indices.push_back(first + index);
    }
    _joined = MeshBuffers(joined);
    _joinedClipTime = _clipTime;
    return &_joined;
}

void Model::draw(Renderer& renderer, const Mat4& transform) {
    const int opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    // The visibility query learns the texture from `drawCustom`, however the frame draws the model.
    if (!_copiable || renderer.isQuerying()) {
        return renderer.drawCustom(std::array<Texture*, 1>{_texture}, [this, &transform] { drawParts(transform); });
    }
    CopyBatch& batch = service<CopyBatch>();
    batch.makeRoom(renderer, {_shared.get(), _texture.get(), getDisplayedColor(), opacity}, _cornerCount);
    batch.add(transform, getParts());
}

bool Model::drawWithOutline(Renderer& renderer, const Mat4& transform, Vec4 colour, float push) {
    if (getDisplayedOpacity() != 255) return false;
    for (const Part& part : getParts()) {
        if (part.mesh && !part.mesh->getShelled()) return false;
    }
    renderer.drawCustom(std::array<Texture*, 1>{_texture}, [&] {
        const OutlinedLighting& lighting = service<OutlinedLighting>();
        setModelState(255, *_texture);
        for (const Part& part : getParts()) {
            if (!part.mesh) continue;
            lighting.program->use(transform * part.transform);
            lighting.setTint(getDisplayedColor(), 1);
            glUniform4fv(lighting.outline, 1, &colour.x);
            glUniform1f(lighting.push, push);
            const MeshBuffers& shelled = part.mesh->getShelled();
            shelled.bindBuffers();
            for (const AttributeLayout& layout : Mesh::shelledAttributes()) layout.bind();
            shelled.drawTriangles();
        }
    });
    return true;
}

void Model::drawParts(const Mat4& transform) {
    const Lighting& lighting = service<Lighting>();
    const int opacity = getDisplayedOpacity();
    setModelState(opacity, *_texture);
    const auto drawMesh = [&](const MeshBuffers& mesh, const Mat4& model) {
        lighting.program->use(model);
        lighting.setTint(getDisplayedColor(), static_cast<float>(opacity) / 255);
        mesh.bindBuffers();
        for (const AttributeLayout& layout : Mesh::attributes()) layout.bind();
        mesh.drawTriangles();
    };
    if (const MeshBuffers* joined = joinedPose()) return drawMesh(*joined, transform);
    for (const Part& part : getParts()) {
        if (part.mesh) drawMesh(*part.mesh, transform * part.transform);
    }
}

Action playClip(float from, float seconds) {
    return tween(seconds, [=](Node& node) -> Progress {
        return [=, model = dynamic_cast<Model*>(&node)](float progress) {
            if (model) model->setClipTime(from + seconds * progress);
        };
    });
}

}  // namespace engine
