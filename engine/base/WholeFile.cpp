#include "engine/base/WholeFile.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// ---- MPEG audio frames

// Kilobits a second, by version (1, or 2 and 2.5), layer (I to III) and the header's index; 0 is free, and unknown.
constexpr std::array<std::array<std::array<int, 15>, 3>, 2> kBitrates{{
    {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}},
    {{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}},
}};
// Hertz, by version (2.5, none, 2, 1 as the header numbers them) and the header's index.
constexpr std::array<std::array<int, 3>, 4> kSampleRates{
    {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}}};
constexpr std::size_t kId3v1Bytes = 128;

struct Frame {
    std::size_t bytes;
    std::size_t sideInfo;  // the bytes between the header and where an information frame's tag lies
};

// The frame whose header starts at `at`: nothing for what is not one, and zero bytes for a free bitrate, whose frames
// cannot be measured from their headers.
std::optional<Frame> frameAt(std::string_view file, std::size_t at) {
    if (file.size() - at < 4) return std::nullopt;
    const std::uint32_t header = bigEndian(file, at, 4);
    const unsigned version = header >> 19 & 3, layer = header >> 17 & 3, bitrate = header >> 12 & 15;
    const unsigned rate = header >> 10 & 3, padding = header >> 9 & 1, mono = (header >> 6 & 3) == 3;
    if ((header >> 21) != 0x7FF || version == 1 || layer == 0 || bitrate == 15 || rate == 3) return std::nullopt;
    const bool first = version == 3;
    const int kbps = kBitrates[first ? 0 : 1][3 - layer][bitrate], hertz = kSampleRates[version][rate];
    const std::size_t sideInfo = first ? (mono ? 17 : 32) : (mono ? 9 : 17);
    if (kbps == 0) return Frame{0, sideInfo};
    if (layer == 3) return Frame{(12'000u * kbps / hertz + padding) * 4, sideInfo};  // layer I
    // Layer III of versions 2 and 2.5 has half as many samples a frame as the others.
    const unsigned perKbps = layer == 1 && !first ? 72'000 : 144'000;
    return Frame{perKbps * kbps / hertz + padding, sideInfo};
}

// The frames that the information frame at the start counts, if it is one that counts them.
std::optional<std::uint32_t> countedFrames(std::string_view file, std::size_t at, const Frame& frame) {
    const std::size_t tag = at + 4 + frame.sideInfo;
    if (tag + 12 > at + frame.bytes) return std::nullopt;
    const std::string_view name = file.substr(tag, 4);
    if (name != "Xing" && name != "Info") return std::nullopt;
    if ((bigEndian(file, tag + 4, 4) & 1) == 0) return std::nullopt;
    return bigEndian(file, tag + 8, 4);
}

// ---- Ogg pages

constexpr std::size_t kOggHeaderBytes = 27;
constexpr unsigned kLastPage = 4;

}  // namespace

bool isWholePng(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
    if (!bytes.starts_with(kSignature)) return false;
    for (std::size_t at = kSignature.size(); bytes.size() - at >= 12;) {
        const std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - 12) return false;
        const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, typeAndData, length + 4) != bigEndian(bytes, at + 8 + length, 4)) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += 12 + length;
    }
    return false;
}

bool isWholeJpeg(std::string_view bytes) {
    return bytes.size() >= 4 && bytes.starts_with("\xFF\xD8") && bytes.ends_with("\xFF\xD9");
}

bool isWholeOgg(std::string_view bytes) {
    bool ended = false;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (ended || bytes.size() - at < kOggHeaderBytes || bytes.substr(at, 4) != "OggS") return false;
        const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        if (bytes.size() - at - kOggHeaderBytes < segments) return false;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(bytes[at + kOggHeaderBytes + i]);
        ended = (static_cast<unsigned char>(bytes[at + 5]) & kLastPage) != 0;
        at += kOggHeaderBytes + segments + body;
    }
    return ended && at == bytes.size();
}

bool isWholeMp3(std::string_view bytes) {
    std::size_t at = 0;
    // A leading ID3v2 tag: ten bytes of header, with its size in seven bits a byte, and a footer as long if it says so.
    if (bytes.size() >= 10 && bytes.starts_with("ID3")) {
        std::size_t size = 0;
        for (int i = 6; i < 10; ++i) size = size << 7 | (static_cast<unsigned char>(bytes[i]) & 0x7F);
        at = 10 + size + ((static_cast<unsigned char>(bytes[5]) & 0x10) ? 10 : 0);
    }
    const std::size_t end = bytes.size() >= kId3v1Bytes && bytes.substr(bytes.size() - kId3v1Bytes, 3) == "TAG"
                                ? bytes.size() - kId3v1Bytes
                                : bytes.size();
    std::optional<std::uint32_t> counted;
    std::uint32_t frames = 0;
    while (at < end) {
        const auto frame = frameAt(bytes.substr(0, end), at);
        if (!frame) return false;
        if (frame->bytes == 0) return true;  // a free bitrate: its frames cannot be told apart here
        if (frame->bytes > end - at) return false;
        if (frames == 0) counted = countedFrames(bytes, at, *frame);
        ++frames;
        at += frame->bytes;
    }
    return frames > 0 && (!counted || *counted == frames - 1);
}

bool isWholeFile(std::string_view name, std::string_view bytes) {
    if (name.ends_with(".png")) return isWholePng(bytes);
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return isWholeJpeg(bytes);
    if (name.ends_with(".ogg")) return isWholeOgg(bytes);
    if (name.ends_with(".mp3")) return isWholeMp3(bytes);
    return true;
}

}  // namespace engine
