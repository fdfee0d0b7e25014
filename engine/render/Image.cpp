#include "engine/render/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <optional>

#include "engine/base/Library.h"
#include "engine/base/WholeFile.h"

namespace engine {
namespace {

// SDL's picture library, opened by the first picture decoded, on a thread of its own while the window opens: with
// the decoders of every format that it brings, loading it with the program held back the first frame.
struct ImageLibrary {
    decltype(&IMG_isPNG) isPNG;
    decltype(&IMG_isJPG) isJPG;
    decltype(&IMG_LoadPNG_RW) loadPNG;
    decltype(&IMG_LoadJPG_RW) loadJPG;
};

std::optional<ImageLibrary> openImageLibrary() {
    const Library img("libSDL2_image-2.0.so.0");
    ImageLibrary i;
    decltype(&IMG_Init) init = nullptr;
    const bool found = img.find("IMG_Init", init) && img.find("IMG_isPNG", i.isPNG) && img.find("IMG_isJPG", i.isJPG) &&
                       img.find("IMG_LoadPNG_RW", i.loadPNG) && img.find("IMG_LoadJPG_RW", i.loadJPG);
    if (!found) return std::nullopt;
    init(IMG_INIT_PNG | IMG_INIT_JPG);
    return i;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct PvrHeader {
    char magic[4];
    std::uint32_t flags;
    char format[8];
    std::uint32_t colorSpace, channelType, height, width, depth, surfaces, faces, levels, metadataSize;
};

std::optional<Image> blankImage(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1 || width > Image::kLargestSide || height > Image::kLargestSide) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height), std::vector<std::uint8_t>(width * height * 4)};
}

class Inflater {
public:
    explicit Inflater(std::string_view bytes) {
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        _stream.avail_in = static_cast<uInt>(bytes.size());
        inflateInit(&_stream);
    }
    ~Inflater() { inflateEnd(&_stream); }

    bool read(void* to, std::size_t size) {
        _stream.next_out = static_cast<Bytef*>(to);
        _stream.avail_out = static_cast<uInt>(size);
        _status = inflate(&_stream, Z_SYNC_FLUSH);
        return (_status == Z_OK || _status == Z_STREAM_END) && _stream.avail_out == 0;
    }
    // Whether the stream has come to its end, checksum and all: one that was cut short may still hold every pixel.
    bool ended() {
        if (_status == Z_OK) {
            char beyond;
            _stream.next_out = reinterpret_cast<Bytef*>(&beyond);
            _stream.avail_out = 1;
            _status = inflate(&_stream, Z_FINISH);
            if (_stream.avail_out == 0) return false;  // more pixels than the picture has
        }
        return _status == Z_STREAM_END;
    }

private:
    z_stream _stream{};
    int _status = Z_OK;
};

}  // namespace

void Image::premultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<std::uint8_t>((pixels[c] * alpha + 127) / 255);
    }
}

std::optional<Image> decodeImage(std::string_view bytes) {
    // Opened, and its decoders readied, by the first of the threads that decode at once; the others wait for it.
    static const std::optional<ImageLibrary> library = openImageLibrary();
    if (!library) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    // The decoders pad a picture that was cut short with grey, and say nothing.
    const bool png = library->isPNG(source), jpeg = !png && library->isJPG(source);
    const bool whole = png ? isWholePng(bytes) : jpeg && isWholeJpeg(bytes);
    const Surface decoded(!whole ? nullptr
                          : png  ? library->loadPNG(source)
                                 : library->loadJPG(source),
                          SDL_FreeSurface);
    SDL_RWclose(source);
    auto image = decoded ? blankImage(decoded->w, decoded->h) : std::nullopt;
    if (!image) return std::nullopt;
    // Straight into the image where no palette or transparent colour needs the surface's own conversion: a
    // converted surface beside the two would hold a third copy of the picture for a moment, on each decoding thread.
    if (!SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) && !SDL_HasColorKey(decoded.get()) &&
        SDL_ConvertPixels(image->width, image->height, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image->pixels.data(), image->width * 4) == 0) {
        return image;
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    std::memcpy(image->pixels.data(), rgba->pixels, image->pixels.size());  // rows of four-byte pixels have no padding
    return image;
}

std::optional<Image> decodeCompressedPvr(std::string_view bytes) {
    Inflater inflater(bytes);
    PvrHeader header;
    if (!inflater.read(&header, sizeof header) || std::memcmp(header.magic, "PVR\3", 4) != 0 ||
        std::memcmp(header.format, "rgba\10\10\10\10", 8) != 0 || header.metadataSize != 0) {
        return std::nullopt;
    }
    auto image = blankImage(header.width, header.height);
    if (!image || !inflater.read(image->pixels.data(), image->pixels.size()) || !inflater.ended()) return std::nullopt;
    return image;
}

}  // namespace engine
