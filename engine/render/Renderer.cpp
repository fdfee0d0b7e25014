#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <utility>

#include "engine/base/Service.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr std::size_t kQuadsPerCall = 4096;
constexpr float kFieldOfView = 60;
// Pictures of this many pixels are worth a draw call of their own, or skipping where they are empty.
constexpr float kLargeArea = 256 * 256;

constexpr std::string_view kVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_modelViewProjection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    v_color = a_color;
    v_texCoord = a_texCoord;
    gl_Position = u_modelViewProjection * a_position;
})";

ShaderProgram* quadProgram(const std::string& fragmentBody) {
    return ShaderProgram::createTextured(kVertexSource, R"(
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {)" + fragmentBody + "}");
}

// The quad that shows `part` of a picture whose whole lies over `place`. Both `part` and `rect` are in pixels.
Quad quadFor(const Rect& part, const Rect& rect, Vec2 textureSize, const Mat4& transform, const Rect& place,
             Paint paint) {
    const auto corner = [&](float x, float y) {
        const Vec2 share((x - rect.origin.x) / rect.size.x, (rect.end().y - y) / rect.size.y);
        const Vec2 point = place.origin + share * place.size;
        return Vertex{transform[0] * point.x + transform[1] * point.y + transform[3], paint, Vec2(x, y) / textureSize};
    };
    const Vec2 from = part.origin, to = part.end();
    return {corner(from.x, to.y), corner(to.x, to.y), corner(from.x, from.y), corner(to.x, from.y)};
}

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 origin = glm::max(a.origin, b.origin);
    return {origin, glm::max(glm::min(a.end(), b.end()) - origin, 0.f)};
}

bool isEmpty(const Rect& rect) {
    return !(rect.size.x > 0 && rect.size.y > 0);
}

// Adds to `parts` what of `rect` lies outside `hole`: the rows below and above it, and beside it on either hand.
void cutOut(const Rect& rect, const Rect& hole, std::vector<Rect>& parts) {
    const Rect cut = intersection(rect, hole);
    if (isEmpty(cut)) return parts.push_back(rect);
    const Vec2 from = rect.origin, to = rect.end(), cutFrom = cut.origin, cutTo = cut.end();
    for (const Rect& part :
         {Rect{from, {rect.size.x, cutFrom.y - from.y}}, Rect{{from.x, cutTo.y}, {rect.size.x, to.y - cutTo.y}},
          Rect{{from.x, cutFrom.y}, {cutFrom.x - from.x, cut.size.y}},
          Rect{{cutTo.x, cutFrom.y}, {to.x - cutTo.x, cut.size.y}}}) {
        if (!isEmpty(part)) parts.push_back(part);
    }
}

}  // namespace

Paint::Paint(Color color, int opacity, bool additive) {
    const auto alpha = static_cast<std::uint8_t>(opacity);
    color = color * Color{alpha, alpha, alpha};
    r = color.r, g = color.g, b = color.b, a = additive ? 0 : alpha;
}

Renderer& renderer() {
    return service<Renderer>();
}

Renderer::Renderer()
    : _pictureProgram(quadProgram("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;")),
      _plainPictureProgram(quadProgram("gl_FragColor = texture2D(u_texture, v_texCoord);")),
      _paintProgram(quadProgram("gl_FragColor = v_color;")),
      _maskProgram(quadProgram("if (texture2D(u_texture, v_texCoord).a <= 0.0) discard; gl_FragColor = v_color;")) {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    setRendererName(currentRendererName());
}

void Renderer::setRendererName(std::string_view name) {
    _software = isSoftwareRenderer(name);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void Renderer::setView(const Rect& viewport, Vec2 designSize) {
    const float distance = designSize.y / 2 / std::tan(glm::radians(kFieldOfView / 2));
    _viewProjection =
        glm::translate(glm::perspective(glm::radians(kFieldOfView), designSize.x / designSize.y, 10.f, distance * 4),
                       Vec3(-designSize / 2.f, -distance));
    _viewport = viewport;
    _pixelScale = viewport.size.x / designSize.x;
    _clip = viewport;
}

void Renderer::beginFrame(const Rect& viewport, Vec2 designSize) {
    setView(viewport, designSize);
    _drawCalls = 0;
    _handedOver = false;

    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const glm::ivec2 origin = viewport.origin, size = viewport.size;
    glViewport(origin.x, origin.y, size.x, size.y);
}

void Renderer::beginQuery(const Rect& viewport, Vec2 designSize) {
    flush();
    setView(viewport, designSize);
    _querying = true;
    _seen.clear();
}

std::vector<Texture*> Renderer::endQuery() {
    _querying = false;
    _material = {};
    return std::exchange(_seen, {});
}

bool Renderer::hasSeen(const Texture* texture) const {
    // Most pictures in a row share a texture.
    return (!_seen.empty() && _seen.back() == texture) || std::ranges::find(_seen, texture) != _seen.end();
}

void Renderer::see(Texture* texture) {
    if (texture && !hasSeen(texture)) _seen.push_back(texture);
}

void Renderer::queue(const Quad& quad, Texture* texture, ShaderProgram* program, bool blended) {
    if (_querying) return see(texture);
    if (texture && _masking) program = _maskProgram;
    if (!program) program = texture ? _pictureProgram : _paintProgram;
    if (_batch || texture != _material.texture || program != _material.program || blended != _material.blended ||
        _quads.size() == kQuadsPerCall) {
        flush();
        _material = {texture, program, blended};
    }
    _quads.push_back(quad);
    _allWhite = _allWhite && std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.paint.isWhite(); });
    // Black over premultiplied paint scales what lies beneath; scaling each layer's colour gives the same sum.
    if (_veil < 1) {
        for (Vertex& vertex : _quads.back()) {
            for (std::uint8_t* channel : {&vertex.paint.r, &vertex.paint.g, &vertex.paint.b}) {
                *channel = static_cast<std::uint8_t>(std::lround(*channel * _veil));
            }
        }
        _allWhite = false;
    }
}

void Renderer::drawQuad(const Quad& quad, Texture* texture, ShaderProgram* program) {
    queue(quad, texture, program, true);
}

void Renderer::drawPicture(const Picture& picture, const Mat4& transform, const Rect& place, Paint paint,
                           ShaderProgram* program) {
    // The query has nothing to learn from plain paint or from a texture that it has met already.
    if (_querying && (!picture.texture || hasSeen(picture.texture))) return;
    if (paint.isInvisible() || isOffScreen(_viewProjection, transform, place)) return;
    Texture* texture = picture.texture;
    const Rect rect = texture ? picture.rect : Rect{{}, {1, 1}};
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const bool large = rect.size.x * rect.size.y >= kLargeArea;
    const bool covered = large && !_covers.empty();
    const std::vector<Rect> shown = covered ? uncovered(rect, transform, place) : std::vector<Rect>{};
    bool seen = false;  // by the visibility query, which looks no further once a piece would go out
    const auto drawPart = [&](const Rect& part) {
        const auto put = [&](const Rect& piece) {
            if (_querying) {
                seen = true;
                return see(texture);
            }
            queue(quadFor(piece, rect, texture ? texture->size() : rect.size, transform, place, paint), texture,
                  program, !(large && texture->isOpaque() && paint.a == 255));
        };
        if (!covered) return put(part);
        for (const Rect& piece : shown) {
            if (const Rect visible = intersection(part, piece); !isEmpty(visible)) put(visible);
            if (seen) return;
        }
    };
    if (!large || texture->isMostlyFilled()) return drawPart(rect);

    // Filling pixels is most of a frame's cost in software, and the layers of a sky are mostly empty. Each run of
    // filled tiles in a row goes out as one quad, since every triangle costs the GL's own thread its setting up.
    constexpr float kTile = Texture::kTileSize;
    const glm::ivec2 first = glm::floor(rect.origin / kTile), last = glm::ceil(rect.end() / kTile);
    for (int row = first.y; row < last.y; ++row) {
        for (int column = first.x; column < last.x; ++column) {
            if (texture->isTileEmpty(column, row)) continue;
            const int start = column;
            while (column + 1 < last.x && !texture->isTileEmpty(column + 1, row)) ++column;
            drawPart(intersection(rect, {Vec2(start, row) * kTile, Vec2(column + 1 - start, 1) * kTile}));
            if (seen) return;
        }
    }
}

// A picture wholly beside the screen is not drawn, so that its texture, not bound, can be set aside. One that
// reaches behind the eye is drawn, as where it lies cannot be told from its corners alone.
bool isOffScreen(const Mat4& viewProjection, const Mat4& transform, const Rect& place) {
    const Mat4 toScreen = viewProjection * transform;
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec4 point = toScreen * Vec4(place.origin + corner * place.size, 0, 1);
        if (point.w <= 0) return false;
        low = glm::min(low, Vec2(point) / point.w);
        high = glm::max(high, Vec2(point) / point.w);
    }
    return high.x < -1 || high.y < -1 || low.x > 1 || low.y > 1;
}

std::vector<Rect> Renderer::uncovered(const Rect& rect, const Mat4& transform, const Rect& place) const {
    // Only an upright picture in the plane of the covers can be told where they lie on it.
    const bool flat = transform[0].y == 0 && transform[1].x == 0 && transform[0].z == 0 && transform[1].z == 0 &&
                      transform[3].z == 0 && transform[0].x != 0 && transform[1].y != 0 && place.size.x != 0 &&
                      place.size.y != 0;
    std::vector<Rect> parts{rect};
    if (!flat) return parts;
    // From the world into the picture's pixels, the way `quadFor` goes back.
    const auto toPixels = [&](Vec2 world) {
        const Vec2 point{(world.x - transform[3].x) / transform[0].x, (world.y - transform[3].y) / transform[1].y};
        const Vec2 share = (point - place.origin) / place.size;
        return Vec2(rect.origin.x + share.x * rect.size.x, rect.end().y - share.y * rect.size.y);
    };
    for (const Rect& cover : _covers) {
        const Vec2 a = toPixels(cover.origin), b = toPixels(cover.end());
        const Rect hole{glm::min(a, b), glm::abs(b - a)};
        std::vector<Rect> left;
        for (const Rect& part : parts) cutOut(part, hole, left);
        parts = std::move(left);
    }
    return parts;
}

void Renderer::resetState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint location = 0; location <= static_cast<GLuint>(Attribute::Normal); ++location) {
        glDisableVertexAttribArray(location);
    }
}

void Renderer::flush() {
    if (DrawBatch* batch = std::exchange(_batch, nullptr)) {
        resetState();
        batch->send();
    }
    if (_quads.empty()) return;
    resetState();
    if (!_material.blended) glDisable(GL_BLEND);
    // Most of a frame's pixels are pictures shown as they are, the backdrop's above all; a software GL fills them
    // faster without a colour to carry to each pixel.
    ShaderProgram* program =
        _allWhite && _material.program == _pictureProgram ? _plainPictureProgram : _material.program;
    program->use(Mat4(1));
    if (_material.texture) _material.texture->bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, _quads.size() * sizeof(Quad), _quads.data(), GL_STREAM_DRAW);
    AttributeLayout{Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position)}.bind();
    AttributeLayout{Attribute::Color, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, paint)}.bind();
    AttributeLayout{Attribute::TexCoord, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv)}.bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    countDrawCall();
    _quads.clear();
    _allWhite = true;
}

void Renderer::drawCustom(std::span<Texture* const> binds, const std::function<void()>& commands) {
    if (_querying) {
        for (Texture* texture : binds) see(texture);
        return;
    }
    flush();
    handOver();
    resetState();
    commands();
}

void Renderer::openBatch(DrawBatch& batch) {
    flush();
    handOver();
    _batch = &batch;
}

// A software GL fills pixels on threads of its own, but only once it is flushed, while the vertices of every draw are
// worked on this one. The first model hands over what lies below it, the backdrop, most of a frame's pixels, so that
// the two go on at once; later flushes cost more than they gained in the benchmark. A GPU starts on its own, and one
// that renders in tiles would split its render pass at each flush.
void Renderer::handOver() {
    if (!_software || _handedOver) return;
    glFlush();
    _handedOver = true;
}

void Renderer::setClip(const Rect& pixels) {
    flush();
    _clip = pixels;
    if (_querying) return;
    const glm::ivec2 origin = glm::round(pixels.origin), end = glm::round(pixels.end());
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, end.x - origin.x, end.y - origin.y);
}

void Renderer::drawClipped(const Mat4& transform, const Rect& area, const std::function<void()>& content) {
    const Rect projected = transformedBox(_viewProjection * transform, area);
    const Rect pixels{_viewport.origin + (projected.origin + 1.f) / 2.f * _viewport.size,
                      projected.size / 2.f * _viewport.size};
    const Rect outer = _clip, inner = intersection(outer, pixels);
    if (!(inner.size.x > 0 && inner.size.y > 0)) return;
    setClip(inner);
    content();
    setClip(outer);
}

void Renderer::drawOutside(const std::function<void()>& mask, const std::function<void()>& content) {
    // The mask binds its textures too, to test their alpha.
    if (_querying) {
        mask();
        content();
        return;
    }
    flush();
    glEnable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_NEVER, 1, 0xff);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    _masking = true;
    mask();
    flush();
    _masking = false;
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    content();
    flush();
    glDisable(GL_STENCIL_TEST);
}

void Renderer::drawVeiled(int opacity, std::vector<Rect> covers, const std::function<void()>& content) {
    flush();
    _veil = 1 - static_cast<float>(opacity) / 255;
    _covers = std::move(covers);
    content();
    flush();
    _veil = 1;
    _covers.clear();
}

}  // namespace engine
