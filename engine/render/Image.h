// Pixels in memory, and the decoders for the package's picture files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    static constexpr int kLargestSide = 8192;

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA, top row first

    void premultiply();
};

// What a decoded picture holds on its way to the driver, for the worker pool's budget.
inline std::size_t bytesHeldBy(const std::optional<Image>& image) {
    return image ? image->pixels.size() : 0;
}

// A PNG or a JPEG, with its alpha as it is in the file.
std::optional<Image> decodeImage(std::string_view bytes);
// A zlib stream of a PVR v3 RGBA8888 picture, which is taken to be premultiplied.
std::optional<Image> decodeCompressedPvr(std::string_view bytes);

}  // namespace engine
