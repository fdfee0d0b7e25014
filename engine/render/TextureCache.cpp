#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/base/Tunables.h"

namespace engine {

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
    _readingAhead[file] = workers().start(
        [file, bytes = readAsset(file)] { return bytes ? decodePremultiplied(file, *bytes) : std::nullopt; });
}

bool TextureCache::prepare(const std::string& file) {
    if (const auto cached = _textures.find(file); cached != _textures.end()) {
        Texture* texture = cached->second;
        if (!texture || !texture->isSetAside()) return true;
        queueReadBack(texture);
        return false;
    }
    const auto ahead = _readingAhead.find(file);
    if (ahead == _readingAhead.end()) {
        // A screen asks for all of its pictures in one step, and a step takes up only one: decoded all at once, each
        // copy would wait for its turn on top of everything resident, the screen that is leaving's too.
        if (_readingAhead.size() < tunables::kReadAheadAtOnce) readAhead(file);
        return false;
    }
    if (!ahead->second.isReady() || _uploadedThisStep > 0) return false;
    // It counts into the set of the screen that asks for it, which need not be the running one yet.
    if (const Texture* texture = take(file)) _uploadedThisStep += texture->bytes();
    return true;
}

std::optional<Image> TextureCache::readHere(std::string_view file) {
    ++_stats.decodesWaitedFor;
    return readPremultiplied(file);
}

std::optional<Image> TextureCache::await(Pending<std::optional<Image>>& image) {
    if (!image.isReady()) ++_stats.decodesWaitedFor;
    return image.take();
}

void TextureCache::adopt(std::string_view file, Texture* texture, Texture::Reader read) {
    _adopted[std::string(file)] = texture;
    texture->_file = file;
    texture->_read = read;
    note(texture);
}

void TextureCache::forget(const Texture* texture) {
    if (!texture) return;
    std::erase_if(_readingBack, [&](const ReadBack& next) { return next.texture == texture; });
    _used.erase(texture);
    _shown.erase(texture);
    for (auto& [used, shown] : _below) used.erase(texture), shown.erase(texture);
    std::erase_if(_adopted, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::reuse(Texture* texture) {
    if (texture && texture->isSetAside()) finishReadingBack(texture);
    note(texture);
}

void TextureCache::show(std::span<Texture* const> shown) {
    _shown.clear();
    // What was set aside is decoded side by side, then each waited for in turn.
    for (Texture* texture : shown) {
        if (texture->isSetAside()) queueReadBack(texture);
    }
    for (Texture* texture : shown) {
        reuse(texture);
        _shown.insert(texture);
    }
}

void TextureCache::note(Texture* texture) {
    if (texture) _used.insert(texture);
}

void TextureCache::forEachTexture(const std::function<void(Texture*)>& visit) const {
    for (const auto* textures : {&_textures, &_adopted}) {
        for (const auto& [file, texture] : *textures) {
            if (texture) visit(texture);
        }
    }
}

std::size_t TextureCache::residentBytes() const {
    std::size_t bytes = 0;
    forEachTexture([&](const Texture* texture) {
        if (!texture->isSetAside()) bytes += texture->bytes();
    });
    return bytes;
}

std::vector<const Texture*> TextureCache::resident() const {
    std::vector<const Texture*> pictures;
    forEachTexture([&](const Texture* texture) {
        if (!texture->isSetAside()) pictures.push_back(texture);
    });
    return pictures;
}

TextureCache::Stats TextureCache::stats() const {
    Stats stats = _stats;
    stats.picturesReadAhead = _readingAhead.size();
    for (const ReadBack& next : _readingBack) {
        if (next.image.isStarted()) stats.bytesOnTheirWay += next.texture->bytes();
    }
    return stats;
}

TextureCache& textures() {
    return service<TextureCache>();
}

}  // namespace engine
