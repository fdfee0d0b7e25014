/*
 * Compiles and links GL programs, keeps them by key, and replays one user's uniform and attribute
 * values onto a shared program. Building goes from sources through `attach` to the link, and a
 * failing stage logs the GL's words and ends `init` with false. At draw time `apply` runs `use`
 * first, which makes the program current and sets the matrices from the renderer's current view,
 * then sends its own values. All of it needs the GL context current.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The index of a name is the location it is bound to, so the order must match the values of
// `Attribute`.
constexpr const char* kAttributeNames[] = {"a_position", "a_color", "a_texCoord", "a_normal"};

bool succeeded(GLuint object, GLenum what, decltype(&glGetShaderiv) getStatus, decltype(&glGetShaderInfoLog) getLog) {
    GLint ok = 0;
    getStatus(object, what, &ok);
    if (!ok) {
        char words[1024] = "";
        getLog(object, sizeof words, nullptr, words);
        logError(std::string("shader: ") + words);
    }
    return ok;
}

// The length goes along because a string_view need not end in a zero. Deleting an attached shader
// only marks it, so its compile status can still be read afterwards.
bool attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it goes with the program
    return succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

void upload(int location, float value) {
    glUniform1f(location, value);
}

void upload(int location, Vec3 value) {
    glUniform3fv(location, 1, &value.x);
}

void upload(int location, Vec4 value) {
    glUniform4fv(location, 1, &value.x);
}

}  // namespace

ShaderProgram* ShaderProgram::createTextured(std::string_view vertexSource, std::string_view fragmentSource) {
    return create(vertexSource, R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
uniform highp sampler2D u_texture;
#else
precision mediump float;
uniform sampler2D u_texture;
#endif
)" + std::string(fragmentSource));
}

ShaderProgram* ShaderProgram::createFromFiles(std::string_view vertexFile, std::string_view fragmentFile) {
    const auto vertex = readAsset(vertexFile), fragment = readAsset(fragmentFile);
    if (!vertex || !fragment) return nullptr;
    ShaderProgram* program = create(*vertex, *fragment);
    if (!program) reportMissing(vertexFile, "the program cannot be built");
    return program;
}

bool ShaderProgram::init(std::string_view vertexSource, std::string_view fragmentSource) {
    _id = glCreateProgram();
    if (!attach(_id, GL_VERTEX_SHADER, vertexSource) || !attach(_id, GL_FRAGMENT_SHADER, fragmentSource)) return false;
    // Bound locations take effect only at the next link, so this has to come before
    // `glLinkProgram`.
    for (GLuint location = 0; const char* name : kAttributeNames) glBindAttribLocation(_id, location++, name);
    glLinkProgram(_id);
    return succeeded(_id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_id);
}

void ShaderProgram::use(const Mat4& model) {
    glUseProgram(_id);
    const Mat4 all = renderer().getViewProjection() * model;
    glUniformMatrix4fv(uniformLocation("u_modelViewProjection"), 1, GL_FALSE, &all[0][0]);
    glUniformMatrix4fv(uniformLocation("u_model"), 1, GL_FALSE, &model[0][0]);
}

// Asks the GL once per name. A name the program lacks is kept as -1, which the glUniform calls
// silently ignore; that is what makes the standard uniforms optional.
int ShaderProgram::uniformLocation(std::string_view name) {
    if (const auto known = _locations.find(name); known != _locations.end()) return known->second;
    const std::string key(name);
    return _locations[key] = glGetUniformLocation(_id, key.c_str());
}

// Null for an unknown key, as for one stored with null.
ShaderProgram* ProgramCache::find(std::string_view key) const {
    const auto program = _programs.find(key);
    return program == _programs.end() ? nullptr : program->second.get();
}

ProgramCache& programs() {
    return service<ProgramCache>();
}

void AttributeLayout::bind() const {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    // Unsigned bytes are normalised, so 255 arrives in the shader as 1.0; other types pass
    // unscaled. The offset counts from the start of the bound buffer.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<void*>(offset));
}

// Refuses a null program, since the other methods use `_program` unchecked.
bool ProgramState::init(ShaderProgram* program) {
    _program = program;
    return program != nullptr;
}

void ProgramState::apply(const Mat4& model) {
    _program->use(model);
    // glUniform writes to the current program, hence after `use`. The variant's type picks the
    // `upload` overload.
    for (const auto& uniform : _uniforms) std::visit([&](auto value) { upload(uniform.first, value); }, uniform.second);
    for (const auto& [attribute, layout] : _attributes) layout.bind();
}

}  // namespace engine
