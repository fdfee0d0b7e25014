#include "battle/EffectSprite3D.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Renderer.h"

using namespace engine;

ShaderProgram* Effect3DOutline::getOrCreateProgram() {
    if (!programs().find(_keyInGLProgramCache)) {
        programs().add(_keyInGLProgramCache, ShaderProgram::createFromFiles(_vertShaderFile, _fragShaderFile));
    }
    return programs().find(_keyInGLProgramCache);
}

bool Effect3DOutline::init() {
    ShaderProgram* program = getOrCreateProgram();
    if (!program) return false;
    programState = ProgramState::create(program);
    for (const AttributeLayout& layout : Mesh::attributes()) programState->setAttribute(layout);
    programState->setUniform("OutLineColor", outlineColor);
    programState->setUniform("OutlinePush", pushInModelUnits());
    return true;
}

void Effect3DOutline::setOutlineColor(Vec3 colour) {
    if (colour == outlineColor) return;
    outlineColor = colour;
    programState->setUniform("OutLineColor", colour);
}

void Effect3DOutline::setOutlineWidth(float width) {
    if (width == outlineWidth) return;
    outlineWidth = width;
    programState->setUniform("OutlinePush", pushInModelUnits());
}

Vec4 Effect3DOutline::colourOn(const EffectSprite3D& sprite) const {
    const Color tint = sprite.getDisplayedColor();
    return Vec4(outlineColor, 1) * (Vec4(tint.r, tint.g, tint.b, sprite.getDisplayedOpacity()) / 255.f);
}

// Model units in a width of 1: the missile's 0.01 comes to about a pixel. The outline's own pass and the body's call
// both push the corners out by this much.
float Effect3DOutline::pushInModelUnits() const {
    constexpr float kWidthUnits = 35;
    return outlineWidth * kWidthUnits;
}

void Effect3DOutline::drawWithSprite(EffectSprite3D* sprite, const Mat4& transform) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const Color tint = sprite->getDisplayedColor();
    programState->setUniform("u_color", Vec4(tint.r, tint.g, tint.b, sprite->getDisplayedOpacity()) / 255.f);
    for (const Model::Part& part : sprite->getParts()) {
        if (!part.mesh) continue;
        part.mesh->bindBuffers();
        programState->apply(transform * part.transform);
        part.mesh->drawTriangles();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisable(GL_DEPTH_TEST);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
}

void EffectSprite3D::addEffect(Effect3D* effect, long order) {
    if (effect) effects.insert(std::ranges::upper_bound(effects, order, {}, &Entry::order), {order, effect});
}

void EffectSprite3D::eraseEffect(Effect3D* effect) {
    const auto entry = std::ranges::find_if(effects, [=](const Entry& e) { return e.effect == effect; });
    if (entry != effects.end()) effects.erase(entry);
}

Effect3D* EffectSprite3D::getEffect(long index) const {
    return index >= 0 && index < getEffectCount() ? effects[index].effect.get() : nullptr;
}

void EffectSprite3D::draw(Renderer& renderer, const Mat4& transform) {
    // An outline alone, after the body, goes out with it in one call: each of the missiles in flight would otherwise
    // cost a second call, and a software GL spends more on a call than on the shell's corners.
    if (!defaultEffect && effects.size() == 1 && effects[0].order > 0) {
        if (const auto* outline = dynamic_cast<const Effect3DOutline*>(effects[0].effect.get())) {
            if (drawWithOutline(renderer, transform, outline->colourOn(*this), outline->pushInModelUnits())) return;
        }
    }
    // A pass draws the meshes with a program of its own, which samples no texture.
    const auto drawPass = [&](Effect3D* effect) {
        renderer.drawCustom({}, [&] { effect->drawWithSprite(this, transform); });
    };
    for (const Entry& entry : effects) {
        if (entry.order < 0) drawPass(entry.effect);
    }
    defaultEffect ? drawPass(defaultEffect) : Model::draw(renderer, transform);
    for (const Entry& entry : effects) {
        if (entry.order > 0) drawPass(entry.effect);
    }
}
