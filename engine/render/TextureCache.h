// The cache of the textures read from files, and which of them the driver holds: residency.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Workers.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // What the cache has done that a frame or step may have waited for, for tests and the benchmark.
    struct Stats {
        // How many pictures a step or frame has decoded, or waited for as another thread decoded them.
        int decodesWaitedFor = 0;
        // How many times a frame has bound a picture set aside, which the step's visibility query should have read
        // back before it: the frame shows it blank.
        int lateReadBacks = 0;
        // The pictures being decoded ahead of their first use, or decoded and waiting for it.
        std::size_t picturesReadAhead = 0;
        // The pixels of the pictures being decoded, or decoded and waiting, to be read back a step at a time.
        std::size_t bytesOnTheirWay = 0;
    };

    // A .png, .jpg or .pvr.ccz of the package, premultiplied. Null, and reported, if it cannot be read.
    Texture* load(std::string_view file);
    // Decodes the picture on a thread of its own, for `load` to take up: what the first frame needs, read while the
    // window opens.
    void readAhead(const std::string& file);
    // For a picture that the screen is coming to: true once it can be drawn without waiting for it. Until then it is
    // decoded on another thread, then loaded here if it never was, or read back with those given back a step at a
    // time if it was set aside; a step takes up only so many that other threads decoded. It counts into a set only
    // once it is loaded or shown.
    bool prepare(const std::string& file);
    // Takes in a texture that was made from a file in some other way, such as a model's, which `read` gives again.
    // It is counted into the running set, and set aside and read back as the pictures are.
    void adopt(std::string_view file, Texture* texture, Texture::Reader read);
    // Lets go of a texture that it adopted, as its owner does.
    void forget(const Texture* texture);
    // Counts a texture into the running set, reading it back if it was set aside.
    void reuse(Texture* texture);
    // What the next frame will show, from the step's visibility query: each is counted into the running set, and
    // what of it was set aside is read back now, before that frame binds it.
    void show(std::span<Texture* const> shown);
    // A frame bound a texture that is set aside.
    void countLateReadBack() { ++_stats.lateReadBacks; }
    // The pictures whose pixels the driver holds, and what those take.
    std::vector<const Texture*> resident() const;
    std::size_t residentBytes() const;
    Stats stats() const;

    // Residency. A set holds the pictures asked for or shown since it started. Sets nest: a screen over another
    // starts one.
    void startSet();
    // Empties the running set, for a screen that takes the place of another.
    void startOver();
    // Sets aside every picture outside the running set, once nothing draws them.
    void setAsideOthers();
    // Sets aside every picture outside the running set that the screen does not show: what the screens beneath hold
    // for their popups, and what lies off the screen.
    void setAsideHidden();
    // Sets aside what only this one used, and reads back whatever of the set below was set aside: what the screen
    // beneath showed as the set started at once, the rest a picture a step.
    void endSet();
    // Ends every set: for the screen at the bottom, as it shows again. Only what it showed is read back.
    void endSets();
    // Reads back what comes next of the pictures given back a step at a time, once decoded: one, or a few small ones.
    // Called as each step begins.
    void readBackNext();
    // Starts reading back, a picture a step, what the screen beneath showed as the running set started: for a screen
    // that may soon give way to it. True once all of it is back.
    bool readBackBeneath();
    // The same for the bottom screen, for a screen that goes straight to it.
    bool readBackBottom();
    // Sets aside every picture that the screen does not show, the running set's too: for a screen that gives way,
    // whose frozen frame is all that it still draws.
    void setAsideUndrawn();
    // Takes a picture out of the running set, and sets it aside unless a set below holds it.
    void setAside(std::string_view file);
    // Sets aside a picture that only a screen beneath shows, which gets it back as its set resumes.
    void setAsideBeneath(std::string_view file);
    // Makes a software driver let go of the pictures set aside since it last did, if any were: run by the Director
    // once at the end of a step and before a frame is drawn.
    void letDriverFree();

private:
    // What a set below the running one used, and what the screen showed as the next one started.
    using Below = std::pair<std::set<const Texture*>, std::set<const Texture*>>;
    struct ReadBack {
        RefPtr<Texture> texture;
        Pending<std::optional<Image>> image;
    };

    // The pictures by file, and apart from them the textures adopted, by the file that they were made from: a
    // model's texture may come from a file of the same name as a picture.
    std::map<std::string, RefPtr<Texture>, std::less<>> _textures, _adopted;
    std::map<std::string, Pending<std::optional<Image>>, std::less<>> _readingAhead;
    std::set<const Texture*> _used;
    // What the screen shows, as the visibility query at the end of the last step found it.
    std::set<const Texture*> _shown;
    std::vector<Below> _below;  // from the bottom
    std::deque<ReadBack> _readingBack;
    Stats _stats;
    // The pixels of the pictures decoded on other threads that this step has taken up, whose upload and survey take
    // some milliseconds for a big one.
    std::size_t _uploadedThisStep = 0;
    bool _driverHoldsSetAside = false;  // pictures were set aside since the driver last let go
    // Each texture, pictures and adopted, with its pixels or not.
    void forEachTexture(const std::function<void(Texture*)>& visit) const;
    // Each counts into the decodes waited for when it holds up the caller.
    std::optional<Image> readHere(std::string_view file);
    std::optional<Image> await(Pending<std::optional<Image>>& image);
    // Decodes a picture that is not cached, or takes it up from its reading ahead, and caches it.
    Texture* take(std::string_view file);
    void note(Texture* texture);
    void putAside(Texture* texture);
    // Sets aside each picture for which `makesWay` holds.
    void setAsideAll(const std::function<bool(const Texture*)>& makesWay);
    void finishReadingBack(Texture* texture);
    // Decodes its file again on a worker, as it was first read.
    static Pending<std::optional<Image>> readAgainBeside(const Texture& texture);
    std::deque<ReadBack>::iterator findReadBack(const Texture* texture);
    bool isReadingBack(const Texture* texture) const;
    void queueReadBack(Texture* texture);
    bool readBackShown(const Below& below);
};

TextureCache& textures();

}  // namespace engine
