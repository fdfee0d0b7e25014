// A lit, depth-tested 3D model made of rigid parts. It takes the node's tint and opacity; a strongly
// coloured tint also makes it glow in that colour, so that a hit shows on any paint. Small models of one
// file, texture, tint and opacity that are drawn one after another go out in one draw call.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/model/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct SharedModel;

class Model : public Node {
public:
    struct Part {
        const Mesh* mesh;  // null for a part that only carries others
        Mat4 transform;    // into the node's own space, in the present pose
    };

    // From a .c3b, or from an .obj and its texture. Null, and reported, if either cannot be read.
    // A file is read once; all its models share the meshes and the texture.
    static Model* create(std::string_view file, std::string_view textureFile = {}) {
        return make<Model>(file, textureFile);
    }
    bool init(std::string_view file, std::string_view textureFile = {});

    // Poses the parts as they are at that time of the clip. Its ends hold before and after it.
    void setClipTime(float seconds);
    float getClipTime() const { return _clipTime; }

    // For a further pass over the same meshes, inside `Renderer::drawCustom`.
    std::span<const Part> getParts();

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;
    // Draws it, and after it, in the same call, a rim of a flat colour (straight alpha): its back faces pushed out
    // along their normals by `push` model units. False, having drawn nothing, for a model that is not opaque or has a
    // part too large for `Mesh::getShelled`.
    bool drawWithOutline(Renderer& renderer, const Mat4& transform, Vec4 colour, float push);

private:
    void drawParts(const Mat4& transform);
    // The parts in the present pose as one mesh in the node's own space, once the pose has held since the last draw.
    const MeshBuffers* joinedPose();

    std::shared_ptr<const SharedModel> _shared;
    RefPtr<Texture> _texture;
    std::vector<Part> _parts;
    float _clipTime = 0;
    bool _poseIsStale = true;
    std::size_t _cornerCount = 0;  // of all its parts
    bool _copiable = true;         // small enough to be drawn among other copies, in one call
    MeshBuffers _joined;
    float _joinedClipTime = 0;
    std::optional<float> _clipTimeDrawn;
};

// Plays `seconds` of the clip of whichever model runs it, starting at `from`, and stays on the last pose.
Action playClip(float from, float seconds);

}  // namespace engine
