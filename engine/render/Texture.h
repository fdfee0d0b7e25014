// An image on the GPU.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// A picture of the package, premultiplied, from a .png, .jpg or .pvr.ccz.
std::optional<Image> decodePremultiplied(std::string_view file, std::string_view bytes);
std::optional<Image> readPremultiplied(std::string_view file);

class Texture : public Ref {
public:
    // The side of the squares in which a texture notes where it is empty, so that drawing can skip them.
    static constexpr int kTileSize = 32;
    // Reads the pixels of a texture again from its file, on any thread.
    using Reader = std::optional<Image> (*)(std::string_view file);

    static Texture* create(const Image& image) { return make<Texture>(image); }
    bool init(const Image& image);
    ~Texture() override;

    unsigned id() const { return _id; }
    // Binds it for drawing, and nothing more: a texture set aside shows blank, and is counted as a late read-back,
    // since the step before the frame reads back all that the frame shows.
    void bind();
    Vec2 size() const { return _size; }
    // What its pixels take while resident.
    std::size_t bytes() const { return static_cast<std::size_t>(_size.x * _size.y) * 4; }
    // Filtering is always linear; the edges are clamped unless this is called.
    void repeatVertically();
    // Replaces the pixels of a part, given from the top left.
    void write(int x, int y, const Image& image);

    bool isOpaque() const { return _opaque; }
    bool isMostlyFilled() const { return _mostlyFilled; }
    // Rows and columns beyond the texture count as it wraps or clamps.
    bool isTileEmpty(int column, int row) const;

    // A texture that the cache read from a file can give the driver back its pixels while it is not drawn. It keeps
    // its size and survey, and its file is read again when it is next loaded or drawn.
    bool isSetAside() const { return _setAside; }
    // Decodes its file again, as it was first read, on any thread.
    std::optional<Image> readAgain() const;

private:
    friend class TextureCache;
    void setAside();
    void restore();
    void restore(const std::optional<Image>& image);
    void survey(const Image& image);
    void upload(const Image& image);
    void setParameters() const;

    std::string _file;
    Reader _read = nullptr;  // for a picture of the package, which is read premultiplied
    bool _setAside = false;
    unsigned _id = 0;
    Vec2 _size{};
    bool _repeats = false, _opaque = true, _mostlyFilled = true;
    int _columns = 0, _rows = 0;
    std::vector<bool> _filledTiles;
};

}  // namespace engine
