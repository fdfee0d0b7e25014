// A model with extra render passes, and the one such pass that the game has: an outline.
#pragma once

#include <string>
#include <vector>

#include "engine/model/Model.h"

class EffectSprite3D;

class Effect3D : public engine::Ref {
public:
    // Runs inside Renderer::drawCustom, and binds no texture.
    virtual void drawWithSprite(EffectSprite3D* sprite, const engine::Mat4& transform) = 0;

protected:
    engine::RefPtr<engine::ProgramState> programState;
};

// Draws the back faces, pushed outward, so that they show as a rim.
class Effect3DOutline : public Effect3D {
public:
    static constexpr char _vertShaderFile[] = "Shaders3D/OutLine.vert";
    static constexpr char _fragShaderFile[] = "Shaders3D/OutLine.frag";
    static constexpr char _keyInGLProgramCache[] = "Effect3DLibrary_Outline";

    static engine::ShaderProgram* getOrCreateProgram();
    static Effect3DOutline* create() { return engine::make<Effect3DOutline>(); }
    bool init();

    // Red, green and blue from 0 to 1.
    void setOutlineColor(engine::Vec3 colour);
    void setOutlineWidth(float width);
    void drawWithSprite(EffectSprite3D* sprite, const engine::Mat4& transform) override;

    // The rim's flat colour on that sprite, and how far out it lies in model units, as the pass's program has them.
    engine::Vec4 colourOn(const EffectSprite3D& sprite) const;
    float pushInModelUnits() const;

private:
    engine::Vec3 outlineColor{1};
    float outlineWidth = 1;
};

class EffectSprite3D : public engine::Model {
public:
    // Null if the model cannot be read.
    static EffectSprite3D* createFromObjFileAndTexture(const std::string& model, const std::string& texture) {
        return engine::make<EffectSprite3D>(model, texture);
    }
    static EffectSprite3D* createFromBaseName(const std::string& name) {
        return createFromObjFileAndTexture(name + ".obj", name + ".png");
    }

    // Is drawn in place of the model itself.
    void setEffect3D(Effect3D* effect) { defaultEffect = effect; }
    // A negative order is drawn before the model, a positive one after it, and 0 never.
    void addEffect(Effect3D* effect, long order);
    void eraseEffect(Effect3D* effect);
    long getEffectCount() const { return std::ssize(effects); }
    Effect3D* getEffect(long index) const;

protected:
    void draw(engine::Renderer& renderer, const engine::Mat4& transform) override;

private:
    struct Entry {
        long order;
        engine::RefPtr<Effect3D> effect;
    };

    std::vector<Entry> effects;  // by order
    engine::RefPtr<Effect3D> defaultEffect;
};
