// An image on the GPU, and the cache of those that were read from files.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    // The side of the squares in which a texture notes where it is empty, so that drawing can skip them.
    static constexpr int kTileSize = 32;
    // Reads the pixels of a texture again from its file, on any thread.
    using Reader = std::optional<Image> (*)(std::string_view file);

    static Texture* create(const Image& image) { return make<Texture>(image); }
    bool init(const Image& image);
    ~Texture() override;

    unsigned id() const { return _id; }
    // Binds it for drawing, reading its pixels back first if they were set aside.
    void bind();
    Vec2 size() const { return _size; }
    // What its pixels take while resident.
    std::size_t bytes() const { return static_cast<std::size_t>(_size.x * _size.y) * 4; }
    // Filtering is always linear; the edges are clamped unless this is called.
    void repeatVertically();
    // Replaces the pixels of a part, given from the top left.
    void write(int x, int y, const Image& image);

    bool isOpaque() const { return _opaque; }
    bool isMostlyFilled() const { return _mostlyFilled; }
    // Rows and columns beyond the texture count as it wraps or clamps.
    bool isTileEmpty(int column, int row) const;

    // A texture that the cache read from a file can give the driver back its pixels while it is not drawn. It keeps
    // its size and survey, and its file is read again when it is next loaded or drawn.
    bool isSetAside() const { return _setAside; }
    // How many pictures have been read back only as they were drawn, which stalls that frame; a picture still on its
    // way back counts too.
    static int lateRestores();

private:
    friend class TextureCache;
    void setAside();
    void restore();
    void restore(const std::optional<Image>& image);
    void survey(const Image& image);
    void upload(const Image& image);
    void setParameters() const;

    std::string _file;
    Reader _read = nullptr;  // for a picture of the package, which is read premultiplied
    bool _setAside = false;
    unsigned _id = 0;
    Vec2 _size{};
    bool _repeats = false, _opaque = true, _mostlyFilled = true;
    int _columns = 0, _rows = 0;
    std::vector<bool> _filledTiles;
};

class TextureCache {
public:
    // A .png, .jpg or .pvr.ccz of the package, premultiplied. Null, and reported, if it cannot be read.
    Texture* load(std::string_view file);
    // Decodes the picture on a thread of its own, for `load` to take up: what the first frame needs, read while the
    // window opens.
    void readAhead(const std::string& file);

    // A set holds the pictures asked for or drawn since it started. Sets nest: a screen over another starts one.
    void startSet();
    // Empties the running set, for a screen that takes the place of another.
    void startOver();
    // Sets aside every picture outside the running set, once nothing draws them.
    void setAsideOthers();
    // Sets aside every picture outside the running set that the last frame did not show: what the screens beneath
    // hold for their popups, and what lay off the screen.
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
    // Sets aside every picture that the last frame did not show, the running set's too: for a screen that gives way,
    // whose frozen frame is all that it still draws.
    void setAsideUndrawn();
    // Takes in a texture that was made from a file in some other way, such as a model's, which `read` gives again.
    // It is counted into the running set, and set aside and read back as the pictures are.
    void adopt(std::string_view file, Texture* texture, Texture::Reader read);
    // Lets go of a texture that it adopted, as its owner does.
    void forget(const Texture* texture);
    // For a picture that the screen is coming to: true once it can be drawn without waiting for it. Until then it is
    // decoded on another thread, then loaded here if it never was, or read back with those given back a step at a
    // time if it was set aside; a step takes up only so many that other threads decoded. It counts into a set only
    // once it is loaded or drawn.
    bool prepare(const std::string& file);
    // The pixels of the pictures being decoded, or decoded and waiting, to be read back a step at a time.
    std::size_t bytesOnTheirWay() const;
    // The pictures being decoded ahead of their first use, or decoded and waiting for it.
    std::size_t picturesReadAhead() const { return _readingAhead.size(); }
    // How many pictures a step or frame has decoded, or waited for as another thread decoded them.
    int decodesWaitedFor() const { return _decodesWaitedFor; }
    // Counts a texture into the running set, reading it back if it was set aside.
    void reuse(Texture* texture);
    // Notes a texture as drawn in the frame being drawn, and counts it into the running set.
    void draw(Texture* texture);
    // Starts a frame's count of what it draws.
    void beginFrame() { _drawn.clear(); }
    // The pictures whose pixels the driver holds, and what those take.
    std::vector<const Texture*> resident() const;
    std::size_t residentBytes() const;
    // Takes a picture out of the running set, and sets it aside unless a set below holds it.
    void setAside(std::string_view file);
    // Sets aside a picture that only a screen beneath shows, which gets it back as its set resumes.
    void setAsideBeneath(std::string_view file);

private:
    // What a set below the running one used, and what the last frame showed as the next one started.
    using Below = std::pair<std::set<const Texture*>, std::set<const Texture*>>;
    struct ReadBack {
        RefPtr<Texture> texture;
        std::future<std::optional<Image>> image;  // started for the first few in line only
    };

    std::map<std::string, RefPtr<Texture>, std::less<>> _textures;
    std::map<std::string, std::future<std::optional<Image>>, std::less<>> _readingAhead;
    std::set<const Texture*> _used;
    // Drawn in the frame being drawn, or, between frames, in the last one.
    std::set<const Texture*> _drawn;
    std::vector<Below> _below;  // from the bottom
    std::deque<ReadBack> _readingBack;
    std::vector<std::future<std::optional<Image>>> _droppedReads;  // until their decoding ends
    int _decodesWaitedFor = 0;
    // The pixels of the pictures decoded on other threads that this step has taken up, whose upload and survey take
    // some milliseconds for a big one.
    std::size_t _uploadedThisStep = 0;

    // Each counts into the decodes waited for when it holds up the caller.
    std::optional<Image> readHere(std::string_view file, Texture::Reader read = nullptr);
    std::optional<Image> await(std::future<std::optional<Image>>& image);
    // Decodes a picture that is not cached, or takes it up from its reading ahead, and caches it.
    Texture* take(std::string_view file);
    void note(Texture* texture);
    void putAside(Texture* texture);
    // Sets aside each picture for which `makesWay` holds, then lets the driver free them.
    void setAsideAll(const std::function<bool(const Texture*)>& makesWay);
    void finishReadingBack(Texture* texture);
    // Decodes its file again on a worker, as it was first read.
    static std::future<std::optional<Image>> readAgainBeside(const Texture& texture);
    std::deque<ReadBack>::iterator findReadBack(const Texture* texture);
    bool isReadingBack(const Texture* texture) const;
    void queueReadBack(Texture* texture);
    void startReadingBack();
    bool readBackShown(const Below& below);
};

TextureCache& textures();

}  // namespace engine
