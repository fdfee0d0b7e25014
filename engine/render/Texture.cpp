#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/base/Workers.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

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

std::optional<Image> readAgain(const std::string& file, Texture::Reader read) {
    return read ? read(file) : readPremultiplied(file);
}

int lateRestoreCount = 0;

// The driver lets go of the pictures that a batch of its work drew only as it begins another batch in the same place.
// A frame with models hands over its work more than once, a battle's many times, and a screen without them fills
// only the first place again and again: what the hub or a battle drew after its first model stayed with the driver
// through the whole of the stage map and the loading that followed. Nothing is drawn between steps, and each frame
// clears the screen first, so once the driver is idle, clears handed over one after another, each taking the next
// place while the one before is still at work, cost little (a millisecond or two in all) and free them all now.
// Four renewed most of the places, but not always all that a battle had used. A GPU driver keeps no such places, and
// the finish would only stall it.
void letDriverFree() {
    if (!renderer().rendersInSoftware()) return;
    constexpr int kBatchesToRenew = 16;
    glFinish();
    for (int batch = 0; batch < kBatchesToRenew; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
}

}  // namespace

bool Texture::init(const Image& image) {
    _size = {image.width, image.height};
    survey(image);
    glGenTextures(1, &_id);
    upload(image);
    setParameters();
    return true;
}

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
    if (_setAside) ++lateRestoreCount;
    textures().draw(this);
    glBindTexture(GL_TEXTURE_2D, _id);
}

void Texture::setAside() {
    if (_file.empty() || _setAside) return;
    _setAside = true;
    // Only deleting the name makes the driver free its copy at once; drawing it shows nothing until restored.
    glDeleteTextures(1, &_id);
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    setParameters();
}

void Texture::restore() {
    if (_setAside) restore(readAgain(_file, _read));
}

void Texture::restore(const std::optional<Image>& image) {
    _setAside = false;
    // A file that changed or went missing since leaves the picture clear, as it is while set aside.
    if (image && Vec2(image->width, image->height) == _size) upload(*image);
}

int Texture::lateRestores() {
    return lateRestoreCount;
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

void Texture::survey(const Image& image) {
    _columns = (image.width + kTileSize - 1) / kTileSize;
    _rows = (image.height + kTileSize - 1) / kTileSize;
    const auto isFilled = [&](int column, int row) {
        // One pixel further all round, which is as far as filtering reaches.
        const int left = std::max(column * kTileSize - 1, 0),
                  right = std::min((column + 1) * kTileSize + 1, image.width);
        for (int y = row * kTileSize - 1; y <= (row + 1) * kTileSize; ++y) {
            const auto line = image.pixels.begin() + (y + image.height) % image.height * image.width * 4;
            if (std::any_of(line + left * 4, line + right * 4, [](std::uint8_t value) { return value != 0; }))
                return true;
        }
        return false;
    };
    for (int tile = 0; tile < _columns * _rows; ++tile)
        _filledTiles.push_back(isFilled(tile % _columns, tile / _columns));
    _mostlyFilled = std::count(_filledTiles.begin(), _filledTiles.end(), true) * 4 >= _columns * _rows * 3;
    for (std::size_t alpha = 3; alpha < image.pixels.size() && _opaque; alpha += 4)
        _opaque = image.pixels[alpha] == 255;
}

bool Texture::isTileEmpty(int column, int row) const {
    row = _repeats ? (row % _rows + _rows) % _rows : std::clamp(row, 0, _rows - 1);
    return !_filledTiles[row * _columns + std::clamp(column, 0, _columns - 1)];
}

Texture* TextureCache::load(std::string_view file) {
    if (const auto cached = _textures.find(file); cached != _textures.end()) {
        reuse(cached->second);
        return cached->second;
    }
    Texture* texture = take(file);
    reuse(texture);
    return texture;
}

Texture* TextureCache::take(std::string_view file) {
    std::optional<Image> image;
    if (const auto ahead = _readingAhead.find(file); ahead != _readingAhead.end()) {
        image = await(ahead->second);
        _readingAhead.erase(ahead);
    } else {
        image = readHere(file);
    }
    if (!image) reportMissing(file, "not a picture");
    Texture* texture = _textures[std::string(file)] = image ? Texture::create(*image) : nullptr;
    if (texture) texture->_file = file;
    return texture;
}

void TextureCache::readAhead(const std::string& file) {
    if (_textures.contains(file) || _readingAhead.contains(file)) return;
    // The file is read here, where a missing one is reported, and only decoded on the other thread.
    _readingAhead[file] = startWorker(
        [file, bytes = readAsset(file)] { return bytes ? decodePremultiplied(file, *bytes) : std::nullopt; });
}

bool TextureCache::prepare(const std::string& file) {
    if (const auto cached = _textures.find(file); cached != _textures.end()) {
        Texture* texture = cached->second;
        if (!texture || !texture->isSetAside()) return true;
        queueReadBack(texture);
        startReadingBack();
        return false;
    }
    const auto ahead = _readingAhead.find(file);
    if (ahead == _readingAhead.end()) {
        // A screen asks for all of its pictures in one step, and a step takes up only one: decoded all at once, each
        // copy would wait for its turn on top of everything resident, the screen that is leaving's too.
        constexpr std::size_t kReadAheadAtOnce = 2;
        if (_readingAhead.size() < kReadAheadAtOnce) readAhead(file);
        return false;
    }
    if (ahead->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready || _uploadedThisStep > 0)
        return false;
    // It counts into the set of the screen that asks for it, which need not be the running one yet.
    if (const Texture* texture = take(file)) _uploadedThisStep += texture->bytes();
    return true;
}

std::optional<Image> TextureCache::readHere(std::string_view file, Texture::Reader read) {
    ++_decodesWaitedFor;
    return readAgain(std::string(file), read);
}

std::optional<Image> TextureCache::await(std::future<std::optional<Image>>& image) {
    if (image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) ++_decodesWaitedFor;
    return image.get();
}

void TextureCache::adopt(std::string_view file, Texture* texture, Texture::Reader read) {
    // Kept apart from the pictures, whose files it may share.
    _textures[std::string(file) + " (adopted)"] = texture;
    texture->_file = file;
    texture->_read = read;
    note(texture);
}

void TextureCache::forget(const Texture* texture) {
    if (!texture) return;
    std::erase_if(_readingBack, [&](const ReadBack& next) { return next.texture == texture; });
    _used.erase(texture);
    _drawn.erase(texture);
    for (auto& [used, shown] : _below) used.erase(texture), shown.erase(texture);
    std::erase_if(_textures, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::reuse(Texture* texture) {
    if (texture && texture->isSetAside()) finishReadingBack(texture);
    note(texture);
}

void TextureCache::draw(Texture* texture) {
    _drawn.insert(texture);
    reuse(texture);
}

void TextureCache::note(Texture* texture) {
    if (texture) _used.insert(texture);
}

void TextureCache::setAside(std::string_view file) {
    const auto cached = _textures.find(file);
    if (cached == _textures.end() || !cached->second) return;
    _used.erase(cached->second);
    if (std::ranges::none_of(_below, [&](const auto& set) { return set.first.contains(cached->second); })) {
        putAside(cached->second);
        letDriverFree();
    }
}

void TextureCache::setAsideBeneath(std::string_view file) {
    const auto cached = _textures.find(file);
    if (cached == _textures.end() || !cached->second || _used.contains(cached->second)) return;
    putAside(cached->second);
    letDriverFree();
}

void TextureCache::startOver() {
    _used.clear();
}

void TextureCache::startSet() {
    _below.emplace_back(std::exchange(_used, {}), _drawn);
}

void TextureCache::setAsideOthers() {
    setAsideAll([this](const Texture* texture) { return !_used.contains(texture); });
}

void TextureCache::setAsideHidden() {
    setAsideAll([this](const Texture* texture) { return !_used.contains(texture) && !_drawn.contains(texture); });
}

void TextureCache::setAsideUndrawn() {
    setAsideAll([this](const Texture* texture) { return !_drawn.contains(texture); });
}

void TextureCache::setAsideAll(const std::function<bool(const Texture*)>& makesWay) {
    for (const auto& [file, texture] : _textures) {
        if (texture && makesWay(texture)) putAside(texture);
    }
    letDriverFree();
}

void TextureCache::endSet() {
    if (_below.empty()) return;
    auto [used, shown] = std::move(_below.back());
    _below.pop_back();
    _used = std::move(used);
    for (const auto& [file, texture] : _textures) {
        if (texture && !_used.contains(texture)) putAside(texture);
    }
    letDriverFree();
    // What the screen beneath showed as it was covered is drawn again at once. Decoding is most of the wait, and the
    // files are read side by side; only the driver must be called from here. Reading back all the rest at once would
    // hold up that frame as long again, and the pixels of every picture on the way to the driver at the same time.
    std::vector<std::pair<Texture*, std::future<std::optional<Image>>>> reads;
    std::vector<Texture*> onTheirWay;  // since the screen above paused
    // What was still waiting for its turn to be decoded is read with the rest.
    std::erase_if(_readingBack,
                  [&](const ReadBack& next) { return !next.image.valid() && shown.contains(next.texture); });
    for (const auto& [file, texture] : _textures) {
        if (!texture || !texture->isSetAside() || !_used.contains(texture)) continue;
        if (!shown.contains(texture)) {
            queueReadBack(texture);
        } else if (isReadingBack(texture)) {
            onTheirWay.push_back(texture);
        } else {
            reads.emplace_back(texture, readAgainBeside(*texture));
        }
    }
    for (auto& [texture, read] : reads) texture->restore(await(read));
    for (Texture* texture : onTheirWay) finishReadingBack(texture);
    startReadingBack();
}

void TextureCache::endSets() {
    // Only the bottom set's pictures are read back: what the screens between held goes with them.
    if (_below.size() > 1) _below.erase(_below.begin() + 1, _below.end());
    endSet();
}

// A few are decoded ahead of their turn, so that a step seldom waits for one. Each decoded copy is held until its
// turn, on top of all that is resident, so only so many bytes of them are on their way at once: small pictures come
// several at a time, a large one alone.
void TextureCache::startReadingBack() {
    constexpr std::size_t kReadAheadBytes = 4 << 20;
    std::size_t bytes = 0;
    for (ReadBack& readBack : _readingBack) {
        bytes += readBack.texture->bytes();
        if (bytes > kReadAheadBytes && &readBack != &_readingBack.front()) break;
        if (!readBack.image.valid()) readBack.image = readAgainBeside(*readBack.texture);
    }
}

bool TextureCache::readBackBeneath() {
    return _below.empty() || readBackShown(_below.back());
}

bool TextureCache::readBackBottom() {
    return _below.empty() || readBackShown(_below.front());
}

bool TextureCache::readBackShown(const Below& below) {
    const auto& [used, shown] = below;
    std::vector<Texture*> toRead;
    for (const auto& [file, texture] : _textures) {
        if (texture && texture->isSetAside() && used.contains(texture) && shown.contains(texture))
            toRead.push_back(texture);
    }
    // The largest first, so that the last decoded copy, held on top of all the others read back, is a small one.
    std::ranges::stable_sort(toRead, std::greater{}, &Texture::bytes);
    for (Texture* texture : toRead) queueReadBack(texture);
    startReadingBack();
    return toRead.empty();
}

std::future<std::optional<Image>> TextureCache::readAgainBeside(const Texture& texture) {
    return startWorker([file = texture._file, read = texture._read] { return readAgain(file, read); });
}

std::deque<TextureCache::ReadBack>::iterator TextureCache::findReadBack(const Texture* texture) {
    return std::ranges::find(_readingBack, texture, [](const ReadBack& next) { return next.texture.get(); });
}

bool TextureCache::isReadingBack(const Texture* texture) const {
    return std::ranges::any_of(_readingBack, [&](const ReadBack& next) { return next.texture == texture; });
}

void TextureCache::queueReadBack(Texture* texture) {
    if (!isReadingBack(texture)) _readingBack.push_back({texture, {}});
}

void TextureCache::readBackNext() {
    // Only a picture already decoded is taken up, so that no step waits for one, and small ones several at a time.
    constexpr std::size_t kUploadsAStep = 4 << 20;
    _uploadedThisStep = 0;
    std::erase_if(_droppedReads, [](const auto& image) {
        return image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    startReadingBack();
    while (!_readingBack.empty()) {
        const auto& [texture, image] = _readingBack.front();
        const std::size_t bytes = texture->bytes();
        if (!image.valid() || image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (_uploadedThisStep > 0 && _uploadedThisStep + bytes > kUploadsAStep) return;
        finishReadingBack(texture);
        _uploadedThisStep += bytes;
    }
}

void TextureCache::finishReadingBack(Texture* texture) {
    const auto next = findReadBack(texture);
    if (next == _readingBack.end()) {
        ++_decodesWaitedFor;
        return texture->restore();
    }
    const auto image = next->image.valid() ? await(next->image) : readHere(texture->_file, texture->_read);
    _readingBack.erase(next);
    texture->restore(image);
    startReadingBack();
}

void TextureCache::putAside(Texture* texture) {
    // A picture on its way back is dropped from the line; its decoding is let end on its own, since waiting for it
    // here holds up the step.
    const auto dropped = findReadBack(texture);
    if (dropped != _readingBack.end()) {
        if (dropped->image.valid()) _droppedReads.push_back(std::move(dropped->image));
        _readingBack.erase(dropped);
    }
    texture->setAside();
}

std::size_t TextureCache::residentBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, texture] : _textures) {
        if (texture && !texture->isSetAside()) bytes += texture->bytes();
    }
    return bytes;
}

std::vector<const Texture*> TextureCache::resident() const {
    std::vector<const Texture*> pictures;
    for (const auto& [file, texture] : _textures) {
        if (texture && !texture->isSetAside()) pictures.push_back(texture);
    }
    return pictures;
}

std::size_t TextureCache::bytesOnTheirWay() const {
    std::size_t bytes = 0;
    for (const ReadBack& next : _readingBack) {
        if (next.image.valid()) bytes += next.texture->bytes();
    }
    return bytes;
}

TextureCache& textures() {
    return service<TextureCache>();
}

}  // namespace engine
