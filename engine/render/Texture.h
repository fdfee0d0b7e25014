// An image on the GPU, and the cache of those that were read from files.
#pragma once

#include <map>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    // The side of the squares in which a texture notes where it is empty, so that drawing can skip them.
    static constexpr int kTileSize = 32;

    static Texture* create(const Image& image) { return make<Texture>(image); }
    bool init(const Image& image);
    ~Texture() override;

    unsigned id() const { return _id; }
    Vec2 size() const { return _size; }
    // Filtering is always linear; the edges are clamped unless this is called.
    void repeatVertically();
    // Replaces the pixels of a part, given from the top left.
    void write(int x, int y, const Image& image);

    bool isOpaque() const { return _opaque; }
    bool isMostlyFilled() const { return _mostlyFilled; }
    // Rows and columns beyond the texture count as it wraps or clamps.
    bool isTileEmpty(int column, int row) const;

private:
    void survey(const Image& image);

    unsigned _id = 0;
    Vec2 _size{};
    bool _repeats = false, _opaque = true, _mostlyFilled = true;
    int _columns = 0, _rows = 0;
    std::vector<bool> _filledTiles;
};

class TextureCache {
public:
    // A .png, .jpg or .pvr.ccz of the package, premultiplied. Null, and reported, if it cannot be read.
    Texture* load(std::string_view file);

private:
    std::map<std::string, RefPtr<Texture>, std::less<>> _textures;
};

TextureCache& textures();

}  // namespace engine
