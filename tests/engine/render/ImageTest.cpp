#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/Assets.h"
#include "engine/render/Image.h"
#include "support/ScratchFolder.h"

using namespace engine;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What the surface library's own conversion makes of the file, the pixels every picture is to decode to.
std::vector<std::uint8_t> convertedBySurface(const std::string& bytes) {
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return {pixels, pixels + rgba->h * rgba->pitch};
}

void expectDecodedAsConverted(const std::filesystem::path& file) {
    const std::string bytes = contentsOf(file);
    const auto image = decodeImage(bytes);
    ASSERT_TRUE(image) << file;
    EXPECT_TRUE(image->pixels == convertedBySurface(bytes)) << file;
}

}  // namespace

// Most pictures are converted straight into the image; those with a palette or a transparent colour go through a
// converted surface. Either way the pixels are the same: every picture of the game's, and those of the kinds that
// it has none of.
TEST(Image, DecodesEveryKindOfPictureToTheSamePixels) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtAssetFolder())) {
        const auto extension = entry.path().extension();
        if (extension != ".png" && extension != ".jpg") continue;
        expectDecodedAsConverted(entry.path());
        ++pictures;
    }
    EXPECT_GT(pictures, 100);

    ScratchFolder folder;
    const Surface indexed(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 8, SDL_PIXELFORMAT_INDEX8), SDL_FreeSurface);
    const SDL_Color colours[] = {{200, 30, 40, 255}, {10, 220, 90, 255}, {0, 0, 0, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 3);
    for (int i = 0; i < indexed->h * indexed->pitch; ++i) static_cast<std::uint8_t*>(indexed->pixels)[i] = i % 3;
    SDL_SetColorKey(indexed.get(), SDL_TRUE, 2);
    const Surface grey(SDL_CreateRGBSurfaceWithFormat(0, 9, 4, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    for (int i = 0; i < grey->h * grey->pitch; ++i) static_cast<std::uint8_t*>(grey->pixels)[i] = i * 7 % 256;
    for (const auto& [name, surface] : {std::pair{"indexed.png", indexed.get()}, {"rgb.png", grey.get()}}) {
        ASSERT_EQ(IMG_SavePNG(surface, (folder.path() / name).c_str()), 0) << SDL_GetError();
        expectDecodedAsConverted(folder.path() / name);
    }
}
