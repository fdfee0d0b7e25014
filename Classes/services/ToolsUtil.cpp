/*
 * Offers independent helpers for random numbers, texts, node trees, geometry and debug drawing.
 * The random functions build on one another down to getRandom(), so they all advance the C
 * library's one rand48 state, and an extra draw anywhere shifts every later result. The grey
 * shader lives in the renderer's program store and is shared by the nodes that use it.
 */
#include "services/ToolsUtil.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "services/TWTime.h"

using namespace engine;

namespace {

constexpr char kGreyProgramKey[] = "grey";

constexpr char kGreyVertexSource[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_modelViewProjection;
varying vec2 v_texCoord;
void main() {
    v_texCoord = a_texCoord;
    gl_Position = u_modelViewProjection * a_position;
})";

// The node's tint and opacity are left out on purpose.
constexpr char kGreyFragmentSource[] = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.2126, 0.7152, 0.0722))), texel.a);
})";

ShaderProgram* greyProgram() {
    // Compiled on first use only; later calls find it under its key.
    if (!programs().find(kGreyProgramKey)) {
        programs().add(kGreyProgramKey, ShaderProgram::create(kGreyVertexSource, kGreyFragmentSource));
    }
    return programs().find(kGreyProgramKey);
}

std::uint32_t wrappedMilliseconds() {
    const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(TWTime::now().time_since_epoch());
    // The cast keeps the low 32 bits, so the value starts again from 0 about every 49.7 days.
    return static_cast<std::uint32_t>(sinceEpoch.count());
}

// A byte that cannot begin a character stands alone.
int characterLength(unsigned char first) {
    // The leading one bits of a first byte give the character's length: 0xE4 is 11100100, so 3
    // bytes. ASCII and stray continuation bytes count as 1.
    return first >= 0xC2 && first <= 0xFD ? std::countl_one(first) : 1;
}

std::uint8_t toByte(float share) {
    // Clamped before the cast, so that 1.2 gives 255 and does not wrap; 0.5 gives 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

}  // namespace

void ToolsUtil::initRandomNumber() {
    // Equal clock readings give equal streams, so a fixed TWTime clock makes a run repeatable.
    srand48(static_cast<std::int32_t>(wrappedMilliseconds()));
}

int ToolsUtil::getRandom() {
    return static_cast<int>(lrand48());
}

float ToolsUtil::getRandomFloat(float a, float b) {
    // The largest random values round up to 2^31 as a float, so the quotient can be exactly 1 and
    // b itself can come out.
    return (b - a) * (static_cast<float>(getRandom()) / 0x1p31f) + a;
}

int ToolsUtil::getRandomInt(int a, int b) {
    // For 1 to 6 the float lies between 1 and 7 and is cut to a whole number; the minimum turns an
    // exact 7 into 6.
    return static_cast<int>(std::min<double>(b, getRandomFloat(a, b + 1.f)));
}

float ToolsUtil::getCurTime() {
    return static_cast<float>(wrappedMilliseconds());
}

void ToolsUtil::stringFindReplace(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern is found at every position, and the loop would never end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends too.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::vector<std::string> ToolsUtil::parseUTF8(const std::string& text) {
    std::vector<std::string> characters;
    // Advances by the size actually stored, which is shorter than characterLength says when the
    // text ends inside a character.
    for (std::size_t at = 0; at < text.size(); at += characters.back().size()) {
        characters.push_back(text.substr(at, characterLength(text[at])));
    }
    return characters;
}

std::string ToolsUtil::subUTF8(const std::string& text, int from, int to) {
    if (from > to) return "";
    const std::vector<std::string> characters = parseUTF8(text);
    if (characters.size() < static_cast<std::size_t>(to)) return text;
    std::string part;
    // A negative start counts as 0. From 1 to 3, "héllo" gives "él".
    for (int i = std::max(from, 0); i < to; ++i) part += characters[i];
    return part;
}

// Unlike setShader, this needs a node that is not null.
void ToolsUtil::pauseNodeAndChildren(Node* node) {
    node->pause();
    for (Node* child : node->getChildren()) pauseNodeAndChildren(child);
}

void ToolsUtil::resumeNodeAndChildren(Node* node) {
    node->resume();
    for (Node* child : node->getChildren()) resumeNodeAndChildren(child);
}

void ToolsUtil::setShader(Node* node, bool grey) {
    if (!node) return;
    ShaderProgram* program = grey ? greyProgram() : nullptr;
    // The starting node takes the program whatever its type, and its children are visited even if
    // it is a sprite; only sprites below it end the descent.
    node->setProgram(program);
    for (Node* child : node->getChildren()) {
        if (dynamic_cast<Sprite*>(child)) {
            child->setProgram(program);  // what lies on a sprite keeps its colour
        } else {
            setShader(child, grey);
        }
    }
}

void ToolsUtil::setAniPosByAp(Node* node, Vec2 position, Vec2 anchor) {
    node->setPosition(position - getNodeOffset(node, anchor));
}

Vec2 ToolsUtil::getNodeOffset(const Node* node, Vec2 point) {
    // With the anchor at (0.5, 0.5) and a size of 100 by 40, the point (1, 0) lies at (50, -20).
    // To put that point on (200, 100), setAniPosByAp places the node at (150, 120).
    return (point - node->getAnchorPoint()) * node->getContentSize();
}

Vec2 ToolsUtil::getVelocity(Vec2 direction, float speed) {
    // A zero direction counts as pointing along x. Otherwise only the angle matters: (3, 4) at
    // speed 10 gives (6, 8).
    if (direction == Vec2(0)) return {speed, 0};
    const float angle = std::atan2(direction.y, direction.x);
    return speed * Vec2(std::cos(angle), std::sin(angle));
}

float ToolsUtil::getMinScale(float w1, float h1, float w2, float h2) {
    // A box of 100 by 50 fits into 200 by 200 at min(2, 4) = 2.
    return std::min(w2 / w1, h2 / h1);
}

void ToolsUtil::drawRect(const Rect& rect, float r, float g, float b, float a) {
    const Vec2 across(rect.size.x, 1), upright(1, rect.size.y);
    for (const Vec2 edge : {across, upright}) {
        // Each pass draws two opposite edges, one unit thick and inside the rectangle. The corners
        // are covered twice, which can show with a translucent colour.
        drawSolidRect({rect.origin, edge}, r, g, b, a);
        drawSolidRect({rect.end() - edge, edge}, r, g, b, a);
    }
}

void ToolsUtil::drawSolidRect(const Rect& rect, float r, float g, float b, float a) {
    renderer().drawPicture({}, Mat4(1), rect, Paint({toByte(r), toByte(g), toByte(b)}, toByte(a)));
}
