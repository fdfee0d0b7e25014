// The bones and movements that all skeletons of one name share, and the cache of those that were loaded.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/Time.h"
#include "engine/render/Picture.h"
#include "engine/skeleton/Track.h"

namespace engine {

struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  // always an earlier bone
        std::vector<Picture> displays;
        Vec2 anchor;
        bool additive;

        // Null if there is no picture at that index.
        const Picture* display(int index) const;
        Rect placeOf(const Picture& picture) const { return {-anchor * picture.size(), picture.size()}; }
    };
    struct Movement {
        std::string name;
        Ticks duration;
        bool loops;
        std::map<std::size_t, Track> tracks;  // by bone
    };
    struct BonePose {
        Pose pose;       // its opacity includes the parent's
        Mat4 transform;  // into the skeleton's space
    };

    // Null for a value that is no skeleton or contradicts itself. The sheets of its pictures must be loaded.
    static std::shared_ptr<const SkeletonData> parse(const Value& value);

    std::optional<std::size_t> findBone(std::string_view name) const;
    // Fills `poses` with one pose for each bone.
    void pose(const Movement& movement, float seconds, std::vector<BonePose>& poses) const;

    std::vector<Bone> bones;
    std::vector<Movement> movements;
    Rect bounds;
};

class SkeletonCache {
public:
    // Loads an .xml or .ExportJson file, once, and the sheets that it names, each time.
    void addFile(std::string_view file);
    // Null if there is no such skeleton. Reports nothing.
    std::shared_ptr<const SkeletonData> find(std::string_view name) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> _files;  // and the sheets of each
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _skeletons;
};

SkeletonCache& skeletons();

}  // namespace engine
