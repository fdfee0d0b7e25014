#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/base/Tunables.h"

namespace engine {

Texture* TextureCache::load(std::string_view file) {
    endLease(file);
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
    _renewed.insert(file);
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
    _look.erase(texture);
    for (Below& set : _below) set.used.erase(texture), set.shown.erase(texture), set.look.erase(texture);
    std::erase_if(_adopted, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::reuse(Texture* texture) {
    if (!texture) return;
    endLease(texture->_file);
    if (texture->isSetAside()) finishReadingBack(texture);
    note(texture);
}

// Showing keeps a lease as it was: what a screen shows and no longer asks for goes once it is out of view.
void TextureCache::show(std::span<Texture* const> shown) {
    _shown.clear();
    // What was set aside is decoded side by side, then each waited for in turn.
    for (Texture* texture : shown) {
        if (texture->isSetAside()) queueReadBack(texture);
    }
    for (Texture* texture : shown) {
        if (texture->isSetAside()) finishReadingBack(texture);
        note(texture);
        _shown.insert(texture);
    }
}

void TextureCache::endLease(std::string_view file) {
    if (const auto leased = _leased.find(file); leased != _leased.end()) _leased.erase(leased);
    if (const auto renewed = _renewed.find(file); renewed != _renewed.end()) _renewed.erase(renewed);
}

void TextureCache::note(Texture* texture) {
    if (!texture) return;
    _used.insert(texture);
    if (_building) _look.insert(texture);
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
