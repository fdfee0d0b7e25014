// The least that a battle frame can cost on this machine's GL: the four full-screen layers of a battle's backdrop at
// 640 x 960, one opaque and three blended over it, with plain GL and nothing else. The benchmark divides a frame of
// the game by this. Prints the median milliseconds of a frame, glFinish included.
//   benchmark-floor [FRAMES]
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/render/Window.h"

namespace {

constexpr int kWidth = 640, kHeight = 960;
constexpr int kLayers = 4;
constexpr int kTextureWidth = 512, kTextureHeight = 1024;  // the size of a backdrop's picture

GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

void useTexturingProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compiled(GL_VERTEX_SHADER, R"(
        attribute vec2 position;
        attribute vec2 texel;
        varying vec2 uv;
        void main() { uv = texel; gl_Position = vec4(position, 0.0, 1.0); })"));
    glAttachShader(program, compiled(GL_FRAGMENT_SHADER, R"(
        precision mediump float;
        uniform sampler2D picture;
        varying vec2 uv;
        void main() { gl_FragColor = texture2D(picture, uv); })"));
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "texel");
    glLinkProgram(program);
    glUseProgram(program);
}

// Pictures of noise, so that no cache of the rasteriser does better than on real art.
std::vector<GLuint> noisePictures() {
    std::minstd_rand random(1);
    std::vector<std::uint8_t> pixels(kTextureWidth * kTextureHeight * 4);
    std::vector<GLuint> textures(kLayers);
    glGenTextures(kLayers, textures.data());
    for (const GLuint texture : textures) {
        std::ranges::generate(pixels, [&] { return static_cast<std::uint8_t>(random()); });
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureWidth, kTextureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return textures;
}

double drawLayers(const std::vector<GLuint>& textures) {
    const auto start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_BLEND);
    for (const GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glEnable(GL_BLEND);
    }
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    // The context of the drive's cases: the engine's, off the screen.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    const auto window = engine::Window::open("floor", {kWidth, kHeight});
    useTexturingProgram();
    const std::vector<GLuint> textures = noisePictures();
    // A layer's picture covers the screen's width and most of a tile's height, as the backdrop's do.
    const float corners[] = {-1, -1, 0, 0.94f, 1, -1, 1, 0.94f, -1, 1, 0, 0, 1, 1, 1, 0};
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), corners);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), corners + 2);
    glViewport(0, 0, kWidth, kHeight);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (int frame = 0; frame < 20; ++frame) drawLayers(textures);  // the driver's first frames warm it up
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) times.push_back(drawLayers(textures));
    std::ranges::sort(times);
    std::printf("%.3f\n", times[times.size() / 2]);
}
