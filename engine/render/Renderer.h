// Draws in the order it is asked to. Consecutive quads of one texture and program go out in one call.
// The camera looks at the middle of the screen and shows the plane z = 0 one to one.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

// A premultiplied colour. Additive light is paint that hides nothing, so it needs no blend mode of its own.
struct Paint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    Paint() = default;
    Paint(Color color, int opacity, bool additive = false);
    bool isInvisible() const { return (r | g | b | a) == 0; }
    bool isWhite() const { return (r & g & b & a) == 255; }
};

struct Vertex {
    Vec3 position;  // in the world
    Paint paint;
    Vec2 uv;
};

// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

// Whether a picture stretched over `place`, in the space that `transform` leads from, lies wholly beside the screen that
// `viewProjection` shows. The frame and the visibility query cull by it alike, so that what the query reports is what
// the frame binds.
bool isOffScreen(const Mat4& viewProjection, const Mat4& transform, const Rect& place);

// Draws that a caller gathers over several nodes and sends as one call, in their turn: before whatever is drawn next.
class DrawBatch {
public:
    virtual ~DrawBatch() = default;
    // Runs its GL calls, with the state that `Renderer::drawCustom` leaves to its commands.
    virtual void send() = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    // `viewport` is in pixels.
    void beginFrame(const Rect& viewport, Vec2 designSize);
    // Sends out the quads that wait.
    void flush();

    // The visibility query: what is drawn between these goes the way that a frame's drawing goes, culled, clipped and
    // covered alike, but nothing reaches the GL and custom commands do not run. It gathers the textures that such a
    // frame would bind, each once, in the order first met.
    void beginQuery(const Rect& viewport, Vec2 designSize);
    std::vector<Texture*> endQuery();
    bool isQuerying() const { return _querying; }

    // Without a texture the quad is plain paint; without a program it gets the standard one.
    void drawQuad(const Quad& quad, Texture* texture, ShaderProgram* program = nullptr);
    // Stretches a picture over `place` in the space that `transform` leads from. A negative size mirrors it.
    void drawPicture(const Picture& picture, const Mat4& transform, const Rect& place, Paint paint,
                     ShaderProgram* program = nullptr);
    // Runs GL calls of the caller's own, in their turn. They find premultiplied blending on and no attribute enabled,
    // and may leave any depth, culling, blending, buffer, texture and program state behind. `binds` are the textures
    // that they bind, which the visibility query reports in their place.
    void drawCustom(std::span<Texture* const> binds, const std::function<void()>& commands);
    // Makes `batch` the one that gathers what is drawn next, sending first whatever waits. Anything else that is drawn
    // sends it, as does `flush`.
    void openBatch(DrawBatch& batch);
    bool isOpen(const DrawBatch& batch) const { return _batch == &batch; }

    // Draws `content` only within the upright box around `area`.
    void drawClipped(const Mat4& transform, const Rect& area, const std::function<void()>& content);
    // Draws `content` only where `mask`, which is not shown, leaves the screen untouched.
    void drawOutside(const std::function<void()>& mask, const std::function<void()>& content);
    // Draws `content` as it shows beneath a black veil of `opacity` which itself is not drawn, and over which `covers`,
    // rectangles in the plane z = 0 of the world, are to be painted opaquely: the veil goes into the paint, and large
    // flat pictures leave out what the covers will hide. The same screen as drawing the veil, with much less to fill
    // on a software GL. Custom commands are drawn as they are.
    void drawVeiled(int opacity, std::vector<Rect> covers, const std::function<void()>& content);

    const Mat4& getViewProjection() const { return _viewProjection; }
    // Pixels to a design unit.
    float getPixelScale() const { return _pixelScale; }
    // Custom commands count their own calls.
    void countDrawCall() { ++_drawCalls; }
    int getDrawCalls() const { return _drawCalls; }

    // Whether the GL fills pixels on the CPU, which alone is worth a flush inside a frame, and a finish and flushes to
    // make the driver let go of pictures. Read from the context; a test may name another renderer to draw as on it.
    bool rendersInSoftware() const { return _software; }
    void setRendererName(std::string_view name);

private:
    struct Material {
        RefPtr<Texture> texture;
        RefPtr<ShaderProgram> program;
        bool blended = true;
    };

    void setView(const Rect& viewport, Vec2 designSize);
    void queue(const Quad& quad, Texture* texture, ShaderProgram* program, bool blended);
    // In the visibility query, in place of drawing.
    void see(Texture* texture);
    bool hasSeen(const Texture* texture) const;
    // The parts of `rect`, a picture's pixels, that the covers leave to be seen.
    std::vector<Rect> uncovered(const Rect& rect, const Mat4& transform, const Rect& place) const;
    void setClip(const Rect& pixels);
    void handOver();
    static void resetState();

    RefPtr<ShaderProgram> _pictureProgram, _plainPictureProgram, _paintProgram, _maskProgram;
    unsigned _vertexBuffer = 0, _indexBuffer = 0;
    std::vector<Quad> _quads;
    DrawBatch* _batch = nullptr;  // the open one; no quad waits while it is open
    bool _allWhite = true;        // whether every quad that waits is painted plain white
    Material _material;
    Mat4 _viewProjection{1};
    Rect _viewport, _clip;
    float _pixelScale = 1;
    bool _masking = false;
    float _veil = 1;  // the share of each colour that the veil lets through
    std::vector<Rect> _covers;
    int _drawCalls = 0;
    bool _software = false;
    bool _handedOver = false;  // whether this frame's work so far went to the GL
    bool _querying = false;
    std::vector<Texture*> _seen;  // by the visibility query
};

Renderer& renderer();

}  // namespace engine
