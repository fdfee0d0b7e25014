/*
 * Holds an image on the GPU along with a survey of where it is empty, and can give its pixels back
 * to the driver and read them again from its file. `init` surveys the image while its pixels are
 * at hand, then uploads it; afterwards only the size, flags and tile map stay in memory.
 * `setAside` swaps the GL name for an empty one, and `restore` fills that in again. The methods
 * that touch the GL leave this texture bound.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/render/TextureCache.h"

namespace engine {
// A .pvr.ccz is passed on as decoded, without multiplying here; other formats are multiplied by
// their alpha after decoding.
std::optional<Image> decodePremultiplied(std::string_view file, std::string_view bytes) {
    if (file.ends_with(".pvr.ccz")) return decodeCompressedPvr(bytes);
    auto image = decodeImage(bytes);
    if (image) image->premultiply();
    return image;
}

std::optional<Image> readPremultiplied(std::string_view file) {
    const auto bytes = readAsset(file);
    return bytes ? decodePremultiplied(file, *bytes) : std::nullopt;
}

bool Texture::init(const Image& image) {
    _size = {image.width, image.height};
    survey(image);
    glGenTextures(1, &_id);
    upload(image);
    setParameters();
    return true;
}

// Works on the bound texture, so callers bind first. The GL's default minifying filter expects
// mipmaps, which are never uploaded here.
void Texture::setParameters() const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, _repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::upload(const Image& image) {
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

void Texture::bind() {
    if (_setAside) textures().countLateReadBack();
    glBindTexture(GL_TEXTURE_2D, _id);
}

void Texture::setAside() {
    // Without a file there would be nothing to read the pixels from again, so such a texture keeps
    // them.
    if (_file.empty() || _setAside) return;
    _setAside = true;
    // Only deleting the name makes the driver free its copy at once; drawing it shows nothing until restored.
    glDeleteTextures(1, &_id);
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    // The new name starts with the GL's defaults, and `restore` uploads pixels only. `_repeats`
    // outlives the old name, so vertical repeating does too.
    setParameters();
}

std::optional<Image> Texture::readAgain() const {
    return _read ? _read(_file) : readPremultiplied(_file);
}

void Texture::restore() {
    if (_setAside) restore(readAgain());
}

void Texture::restore(const std::optional<Image>& image) {
    // Cleared even if nothing is uploaded, so `restore()` will not read the file again unless the
    // texture is set aside anew.
    _setAside = false;
    // A file that changed or went missing since leaves the picture clear, as it is while set aside.
    if (image && Vec2(image->width, image->height) == _size) upload(*image);
}

void Texture::repeatVertically() {
    _repeats = true;
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Texture::write(int x, int y, const Image& image) {
    // The survey no longer holds, so nothing may be skipped.
    _opaque = false;
    _mostlyFilled = true;
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

// Appends to `_filledTiles`, so it may run only once per texture. Sizes round up: a width of 100
// gives 4 columns, the last one 4 pixels wide.
void Texture::survey(const Image& image) {
    _columns = (image.width + kTileSize - 1) / kTileSize;
    _rows = (image.height + kTileSize - 1) / kTileSize;
    const auto isFilled = [&](int column, int row) {
        // One pixel further all round, which is as far as filtering reaches.
        const int left = std::max(column * kTileSize - 1, 0),
                  right = std::min((column + 1) * kTileSize + 1, image.width);
        for (int y = row * kTileSize - 1; y <= (row + 1) * kTileSize; ++y) {
            // Rows wrap round, since the texture may repeat vertically: y = -1 reads the bottom
            // row. Columns are cut off at the edges instead. All four bytes count, because a
            // premultiplied pixel with zero alpha can still add light.
            const auto line = image.pixels.begin() + (y + image.height) % image.height * image.width * 4;
            if (std::any_of(line + left * 4, line + right * 4, [](std::uint8_t value) { return value != 0; }))
                return true;
        }
        return false;
    };
    for (int tile = 0; tile < _columns * _rows; ++tile)
        _filledTiles.push_back(isFilled(tile % _columns, tile / _columns));
    // Three quarters or more: 12 filled tiles of 16 are enough, 11 are not.
    _mostlyFilled = std::count(_filledTiles.begin(), _filledTiles.end(), true) * 4 >= _columns * _rows * 3;
    for (std::size_t alpha = 3; alpha < image.pixels.size() && _opaque; alpha += 4)
        _opaque = image.pixels[alpha] == 255;
}

bool Texture::isTileEmpty(int column, int row) const {
    // With 4 rows, row -1 is row 3 if the texture repeats and row 0 if it clamps. The second
    // remainder is needed because % keeps the sign of a negative row.
    row = _repeats ? (row % _rows + _rows) % _rows : std::clamp(row, 0, _rows - 1);
    return !_filledTiles[row * _columns + std::clamp(column, 0, _columns - 1)];
}

}  // namespace engine
