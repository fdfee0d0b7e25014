// Shader programs, their cache, and the values that one user of a program gives its uniforms.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

// The locations of a_position, a_color, a_texCoord and a_normal in every program.
enum class Attribute : unsigned { Position = 0, Color = 1, TexCoord = 2, Normal = 3 };

// The standard uniforms, each optional, are u_modelViewProjection, u_model and the sampler u_texture.
class ShaderProgram : public Ref {
public:
    // Null, with the compiler's words in the log, if it cannot be built.
    static ShaderProgram* create(std::string_view vertexSource, std::string_view fragmentSource) {
        return make<ShaderProgram>(vertexSource, fragmentSource);
    }
    // As `create`, with the best precision that the GL has and u_texture declared ahead of the fragment source.
    static ShaderProgram* createTextured(std::string_view vertexSource, std::string_view fragmentSource);
    static ShaderProgram* createFromFiles(std::string_view vertexFile, std::string_view fragmentFile);
    bool init(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram() override;

    // Makes it the current program and sets the standard matrices for a model transform.
    void use(const Mat4& model);
    int uniformLocation(std::string_view name);

private:
    unsigned _id = 0;
    std::map<std::string, int, std::less<>> _locations;
};

class ProgramCache {
public:
    ShaderProgram* find(std::string_view key) const;
    void add(std::string_view key, ShaderProgram* program) { _programs[std::string(key)] = program; }

private:
    std::map<std::string, RefPtr<ShaderProgram>, std::less<>> _programs;
};

ProgramCache& programs();

// Where an attribute lies in the bound vertex buffer.
struct AttributeLayout {
    Attribute attribute;
    int components;
    unsigned type;  // GL_FLOAT, or GL_UNSIGNED_BYTE for 0 to 1
    int stride;
    std::size_t offset;

    void bind() const;
};

class ProgramState : public Ref {
public:
    using Uniform = std::variant<float, Vec3, Vec4>;

    static ProgramState* create(ShaderProgram* program) { return make<ProgramState>(program); }
    bool init(ShaderProgram* program);

    void setUniform(std::string_view name, Uniform value) { _uniforms[_program->uniformLocation(name)] = value; }
    void setAttribute(const AttributeLayout& layout) { _attributes[layout.attribute] = layout; }
    // Uses the program with these uniforms and attributes. Call it inside `Renderer::drawCustom`.
    void apply(const Mat4& model);

private:
    RefPtr<ShaderProgram> _program;
    std::map<int, Uniform> _uniforms;
    std::map<Attribute, AttributeLayout> _attributes;
};

}  // namespace engine
