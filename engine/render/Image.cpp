#include "engine/render/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace engine {
namespace {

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
        const int status = inflate(&_stream, Z_SYNC_FLUSH);
        return (status == Z_OK || status == Z_STREAM_END) && _stream.avail_out == 0;
    }

private:
    z_stream _stream{};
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
    // The library readies its decoders when first asked, which two threads must not do at once.
    static std::once_flag readied;
    std::call_once(readied, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    const Surface decoded(IMG_isPNG(source)   ? IMG_LoadPNG_RW(source)
                          : IMG_isJPG(source) ? IMG_LoadJPG_RW(source)
                                              : nullptr,
                          SDL_FreeSurface);
    SDL_RWclose(source);
    auto image = decoded ? blankImage(decoded->w, decoded->h) : std::nullopt;
    if (!image) return std::nullopt;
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
    if (!image || !inflater.read(image->pixels.data(), image->pixels.size())) return std::nullopt;
    return image;
}

}  // namespace engine
