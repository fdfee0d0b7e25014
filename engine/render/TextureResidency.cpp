// Which of the cache's textures the driver holds: the sets of the screens, setting aside and reading back.
#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/base/Tunables.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// glDeleteTextures frees a texture's storage at once only if no batch of the driver's queued work still refers to it.
// A software GL queues work in a few batches, each begun by a glFlush (or a swap) in the next of its places, and drops
// what a batch refers to only as it begins the next batch in the same place. A frame with models hands over its work
// twice, at its first model and at the swap, and a screen without them fills only the first place again and again:
// what the hub or a battle drew after its first model stayed with the driver through the whole of the stage map and
// the loading that followed. Nothing is drawn between steps, and each frame clears the screen first, so once the
// driver is idle (glFinish), clears handed over one after another (glClear and glFlush, each taking the next place
// while the one before is still at work) cost little, a millisecond or two in all, and free them all now.
//
// Once a step is enough, at its end, however many pictures it set aside: a revive sets aside up to six one by one in
// a step, and a battle loading over the map ran the clears thirteen times in one. In six alternating runs of the real
// window over eight battles, with sixteen clears, running them after every set-aside peaked at 173-176 MB and once a
// step at 172-177, the battles at 161-164 and 161-170 MB and the map after them at 148-150 either way; in both forms
// a battle's pictures now and then stayed with the driver through the map after it (4 and 3 battles of 48). How many
// clears, and what they measured, is with `kDriverBatchesToRenew`. A GPU driver keeps no such places, and the finish
// would only stall it.
void TextureCache::letDriverFree() {
    if (!std::exchange(_driverHoldsSetAside, false) || !renderer().rendersInSoftware()) return;
    glFinish();
    for (int batch = 0; batch < tunables::kDriverBatchesToRenew; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    // Waited for too: a frame drawn while the clears are still at work takes a place of its own beyond them, which no
    // later run of clears reaches, and what that frame drew stays with the driver until such a frame comes again (a
    // whole battle's pictures, some 20 MB, from one battle to the next).
    glFinish();
}

void TextureCache::endLapsedLeases() {
    std::vector<Texture*> lapsed;
    for (auto leased = _leased.begin(); leased != _leased.end();) {
        if (_renewed.contains(*leased)) {
            ++leased;
            continue;
        }
        const auto cached = _textures.find(*leased);
        Texture* texture = cached == _textures.end() ? nullptr : cached->second.get();
        // A decode that nobody will take up is dropped; one under way ends on its own.
        if (const auto ahead = _readingAhead.find(*leased); ahead != _readingAhead.end()) _readingAhead.erase(ahead);
        if (texture) lapsed.push_back(texture);
        leased = _leased.erase(leased);
    }
    _leased.merge(_renewed);
    _renewed.clear();
    for (Texture* texture : lapsed) {
        _used.erase(texture);
        if (std::ranges::none_of(_below, [&](const Below& set) { return set.used.contains(texture); })) {
            putAside(texture);
        }
    }
}

void TextureCache::startBuilding() {
    _look.clear();
    _building = true;
}

void TextureCache::endBuilding() {
    _building = false;
}

void TextureCache::handOn(bool shownIsItsOwn) {
    std::erase_if(_used, [&](const Texture* texture) {
        return _look.contains(texture) || (shownIsItsOwn && _shown.contains(texture));
    });
    _look.clear();
}

void TextureCache::startSet() {
    _below.push_back({std::exchange(_used, {}), _shown, std::exchange(_look, {})});
}

void TextureCache::setAsideOthers() {
    setAsideAll([this](const Texture* texture) { return !_used.contains(texture); });
}

void TextureCache::setAsideUnheld() {
    setAsideAll([this](const Texture* texture) {
        return !_used.contains(texture) &&
               std::ranges::none_of(_below, [&](const Below& set) { return set.used.contains(texture); });
    });
}

void TextureCache::setAsideHidden() {
    setAsideAll([this](const Texture* texture) { return !_used.contains(texture) && !_shown.contains(texture); });
}

void TextureCache::setAsideUndrawn() {
    setAsideAll([this](const Texture* texture) { return !_shown.contains(texture); });
}

void TextureCache::setAsideAll(const std::function<bool(const Texture*)>& makesWay) {
    forEachTexture([&](Texture* texture) {
        if (makesWay(texture)) putAside(texture);
    });
}

void TextureCache::endSet() {
    if (_below.empty()) return;
    // Named sets rather than structured bindings, which clang before 16 does not let a lambda capture.
    std::set<const Texture*> shown = std::move(_below.back().shown);
    _used = std::move(_below.back().used);
    _look = std::move(_below.back().look);
    _below.pop_back();
    setAsideAll([this](const Texture* texture) { return !_used.contains(texture); });
    // What the screen beneath showed as it was covered is drawn again at once. Decoding is most of the wait, and the
    // files are read side by side; only the driver must be called from here. Reading back all the rest at once would
    // hold up that frame as long again, and the pixels of every picture on the way to the driver at the same time.
    std::vector<std::pair<Texture*, Pending<std::optional<Image>>>> reads;
    std::vector<Texture*> onTheirWay;  // since the screen above paused
    // What was still waiting for its turn to be decoded is read with the rest.
    std::erase_if(_readingBack,
                  [&](const ReadBack& next) { return !next.image.isStarted() && shown.contains(next.texture); });
    std::vector<Texture*> later;  // queued behind the reads that the next frame waits for
    forEachTexture([&](Texture* texture) {
        if (!texture->isSetAside() || !_used.contains(texture)) return;
        if (!shown.contains(texture)) {
            later.push_back(texture);
        } else if (isReadingBack(texture)) {
            onTheirWay.push_back(texture);
        } else {
            reads.emplace_back(texture, readAgainBeside(*texture));
        }
    });
    for (Texture* texture : later) queueReadBack(texture);
    for (auto& [texture, read] : reads) texture->restore(await(read));
    for (Texture* texture : onTheirWay) finishReadingBack(texture);
}

void TextureCache::endSets() {
    // Only the bottom set's pictures are read back: what the screens between held goes with them.
    if (_below.size() > 1) _below.erase(_below.begin() + 1, _below.end());
    endSet();
}

bool TextureCache::readBackBeneath() {
    return _below.empty() || readBackShown(_below.back());
}

bool TextureCache::readBackBottom() {
    return _below.empty() || readBackShown(_below.front());
}

bool TextureCache::readBackShown(const Below& below) {
    const std::set<const Texture*>& used = below.used;
    const std::set<const Texture*>& shown = below.shown;
    std::vector<Texture*> toRead;
    forEachTexture([&](Texture* texture) {
        if (texture->isSetAside() && used.contains(texture) && shown.contains(texture)) toRead.push_back(texture);
    });
    // The largest first, so that the last decoded copy, held on top of all the others read back, is a small one.
    std::ranges::stable_sort(toRead, std::greater{}, &Texture::bytes);
    for (Texture* texture : toRead) queueReadBack(texture);
    return toRead.empty();
}

Pending<std::optional<Image>> TextureCache::readAgainBeside(const Texture& texture) {
    // The worker gets copies: a texture is the main thread's alone. What it will hold is known, so the pool's budget
    // lets only so many be decoded ahead of their turn, each copy held on top of all that is resident.
    return workers().start(
        [file = texture._file, read = texture._read] { return read ? read(file) : readPremultiplied(file); },
        texture.bytes());
}

std::deque<TextureCache::ReadBack>::iterator TextureCache::findReadBack(const Texture* texture) {
    return std::ranges::find(_readingBack, texture, [](const ReadBack& next) { return next.texture.get(); });
}

bool TextureCache::isReadingBack(const Texture* texture) const {
    return std::ranges::any_of(_readingBack, [&](const ReadBack& next) { return next.texture == texture; });
}

// Decoded in the order queued, a few ahead of their turn, so that a step seldom waits for one.
void TextureCache::queueReadBack(Texture* texture) {
    if (!isReadingBack(texture)) _readingBack.push_back({texture, readAgainBeside(*texture)});
}

void TextureCache::readBackNext() {
    // Only a picture already decoded is taken up, so that no step waits for one, and small ones several at a time.
    _uploadedThisStep = 0;
    while (!_readingBack.empty()) {
        const auto& [texture, image] = _readingBack.front();
        const std::size_t bytes = texture->bytes();
        if (!image.isReady()) return;
        if (_uploadedThisStep > 0 && _uploadedThisStep + bytes > tunables::kUploadBytesAStep) return;
        finishReadingBack(texture);
        _uploadedThisStep += bytes;
    }
}

void TextureCache::finishReadingBack(Texture* texture) {
    const auto next = findReadBack(texture);
    if (next == _readingBack.end()) {
        ++_stats.decodesWaitedFor;
        return texture->restore();
    }
    const auto image = await(next->image);
    _readingBack.erase(next);
    texture->restore(image);
}

void TextureCache::putAside(Texture* texture) {
    // A picture on its way back is dropped from the line; its decoding, if under way, ends on its own, since waiting
    // for it here holds up the step.
    const auto dropped = findReadBack(texture);
    if (dropped != _readingBack.end()) _readingBack.erase(dropped);
    const bool held = !texture->isSetAside();
    texture->setAside();
    _driverHoldsSetAside |= held && texture->isSetAside();
}

}  // namespace engine
