#include "engine/model/Model.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Service.h"
#include "engine/model/ModelCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A warm key light from the top left, a cool fill, a rim and a highlight. Faces are flat, so lighting their
// corners loses nothing. In a joined call, each vertex takes the matrices of its part, and of its model among those of
// the call; otherwise the call's.
constexpr std::string_view kVertexSource = R"(
attribute vec4 a_position;
attribute vec3 a_normal;
attribute vec2 a_texCoord;
#ifdef JOINTS
attribute float a_joint;
uniform mat4 u_modelViewProjections[JOINTS];
uniform mat4 u_models[JOINTS];
#define MODEL_VIEW_PROJECTION u_modelViewProjections[int(a_joint)]
#define MODEL u_models[int(a_joint)]
#else
uniform mat4 u_modelViewProjection;
uniform mat4 u_model;
#define MODEL_VIEW_PROJECTION u_modelViewProjection
#define MODEL u_model
#endif
varying vec2 v_texCoord;
varying vec3 v_light;  // key, rim, highlight
const vec3 kKey = vec3(-0.48, 0.56, 0.68);
const vec3 kHalfway = vec3(-0.26, 0.31, 0.915);
void main() {
    vec3 normal = normalize((MODEL * vec4(a_normal, 0.0)).xyz);
    float edge = 1.0 - max(normal.z, 0.0);
    v_light = vec3(max(dot(normal, kKey), 0.0),
                   0.3 * edge * edge * max(normal.x + 0.3, 0.0),
                   0.4 * pow(max(dot(normal, kHalfway), 0.001), 40.0));
    v_texCoord = a_texCoord;
    gl_Position = MODEL_VIEW_PROJECTION * a_position;
})";

constexpr std::string_view kFragmentSource = R"(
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
})";

struct Lighting {
    explicit Lighting(bool joined)
        : program(ShaderProgram::createTextured(
              (joined ? "#define JOINTS " + std::to_string(ShaderProgram::mostJoints()) + "\n" : std::string()) +
                  std::string(kVertexSource),
              kFragmentSource)) {}

    RefPtr<ShaderProgram> program;
    int tint = program->uniformLocation("u_tint");
    int glow = program->uniformLocation("u_glow");
    int modelViewProjections = program->uniformLocation("u_modelViewProjections");
    int models = program->uniformLocation("u_models");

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

struct PartLighting : Lighting {
    PartLighting() : Lighting(false) {}
};

struct JointLighting : Lighting {
    JointLighting() : Lighting(true) {}
};

// Models of one kind, tint and opacity that are drawn one after another, and the parts of each, go out in one call
// where their mesh is joined; any other model goes out a call a part, as it comes.
class ModelBatch final : public DrawBatch {
public:
    struct Kind {
        std::shared_ptr<const SharedModel> model;  // which holds the mesh
        JointedMesh* mesh = nullptr;
        RefPtr<Texture> texture;
        Color tint;
        int opacity = 0;
        bool operator==(const Kind&) const = default;
    };

    bool takes(const Kind& kind) const { return kind == _kind && _copies < kind.mesh->getMostCopies(); }
    void start(Kind kind) {
        _kind = std::move(kind);
        _copies = 0;
        _models.clear();
        _modelViewProjections.clear();
    }
    // The matrices are worked out as `ShaderProgram::use` works them out, to draw the same pixels either way.
    void add(const Mat4& transform, std::span<const Model::Part> parts, const Mat4& viewProjection) {
        for (const Model::Part& part : parts) {
            _models.push_back(transform * part.transform);
            _modelViewProjections.push_back(viewProjection * _models.back());
        }
        ++_copies;
    }

    void send() override {
        if (_kind.opacity == 255) glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        _kind.texture->bind();
        const float opacity = static_cast<float>(_kind.opacity) / 255;
        if (_kind.mesh->isJoined()) {
            const Lighting& lighting = service<JointLighting>();
            lighting.program->use();
            const auto joints = static_cast<GLsizei>(_models.size());
            glUniformMatrix4fv(lighting.modelViewProjections, joints, GL_FALSE, &_modelViewProjections[0][0][0]);
            glUniformMatrix4fv(lighting.models, joints, GL_FALSE, &_models[0][0][0]);
            lighting.setTint(_kind.tint, opacity);
            _kind.mesh->drawCopies(_copies);
        } else {
            const Lighting& lighting = service<PartLighting>();
            for (int part = 0; part < _kind.mesh->getPartCount(); ++part) {
                if (!_kind.mesh->hasTriangles(part)) continue;
                lighting.program->use(_models[part]);
                lighting.setTint(_kind.tint, opacity);
                _kind.mesh->drawPart(part);
            }
        }
        _kind = {};  // which would keep the model and its texture from being let go of
    }

private:
    Kind _kind;
    int _copies = 0;
    std::vector<Mat4> _models, _modelViewProjections;
};

}  // namespace

bool Model::init(std::string_view file, std::string_view textureFile) {
    _shared = models().load(file);
    if (!_shared) return false;
    _texture = textureFile.empty() ? _shared->texture.get() : models().loadTexture(textureFile);
    _parts.resize(_shared->joints.size());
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

void Model::draw(Renderer& renderer, const Mat4& transform) {
    const int opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    const std::span<const Part> parts = getParts();
    ModelBatch& batch = service<ModelBatch>();
    for (const auto& [first, mesh] : _shared->meshes) {
        ModelBatch::Kind kind{_shared, mesh.get(), _texture, getDisplayedColor(), opacity};
        if (!renderer.isOpen(batch) || !batch.takes(kind)) {
            renderer.open(batch);
            batch.start(std::move(kind));
        }
        batch.add(transform, parts.subspan(first, mesh->getPartCount()), renderer.getViewProjection());
    }
}

void Model::drawParts(const Mat4& transform, const std::function<void(const Mat4&)>& pass) {
    const std::span<const Part> parts = getParts();
    for (const auto& [first, mesh] : _shared->meshes) {
        for (int part = 0; part < mesh->getPartCount(); ++part) {
            if (!mesh->hasTriangles(part)) continue;
            pass(transform * parts[first + part].transform);
            mesh->drawPart(part);
        }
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
