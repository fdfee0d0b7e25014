#include "engine/base/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Assets.h"
#include "engine/render/Image.h"

using namespace engine;

namespace {

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every picture and sound of the package is whole, and the same file cut anywhere is not: in half, by its last byte,
// or to its first few.
TEST(WholeFile, EveryPictureAndSoundOfThePackageIsWholeAndAnyCutOfItIsNot) {
    std::map<std::string, int> kinds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtAssetFolder())) {
        const std::string name = entry.path().filename();
        const std::string kind = entry.path().extension();
        if (kind != ".png" && kind != ".jpg" && kind != ".ogg" && kind != ".mp3") continue;
        ++kinds[kind];
        const std::string bytes = contentsOf(entry.path());
        EXPECT_TRUE(isWholeFile(name, bytes)) << name;
        for (const std::size_t kept : {bytes.size() / 2, bytes.size() - 1, std::size_t{16}, std::size_t{0}}) {
            EXPECT_FALSE(isWholeFile(name, std::string_view(bytes).substr(0, kept))) << name << " cut to " << kept;
        }
    }
    EXPECT_EQ(kinds.size(), 4u);
}

TEST(WholeFile, APngWithAGarbledChunkOrAnMp3WithoutTheFramesItCountsIsNot) {
    std::string png = contentsOf(builtAssetFolder() + "/result.png");
    png[png.size() / 2] ^= 0x20;
    EXPECT_FALSE(isWholePng(png));

    // Cut where a frame ends: the frames are whole, but fewer than the information frame counts.
    const std::string mp3 = contentsOf(builtAssetFolder() + "/sounds/missileBoom.mp3");
    bool cutAtAFrame = false;
    for (std::size_t kept = mp3.size() - 1; kept > mp3.size() / 2 && !cutAtAFrame; --kept) {
        if (static_cast<unsigned char>(mp3[kept]) != 0xFF || (mp3[kept + 1] & 0xE0) != 0xE0) continue;
        EXPECT_FALSE(isWholeMp3(std::string_view(mp3).substr(0, kept)));
        cutAtAFrame = true;
    }
    EXPECT_TRUE(cutAtAFrame);
}

// A compressed picture keeps all its pixels while only the stream's checksum is cut off.
TEST(WholeFile, ACompressedPictureWithoutTheEndOfItsStreamIsRefused) {
    const std::string pvr = contentsOf(builtAssetFolder() + "/effect/loading.pvr.ccz");
    EXPECT_TRUE(decodeCompressedPvr(pvr));
    for (const std::size_t kept : {pvr.size() - 1, pvr.size() - 4, pvr.size() / 2}) {
        EXPECT_FALSE(decodeCompressedPvr(std::string_view(pvr).substr(0, kept))) << kept;
    }
}

}  // namespace
