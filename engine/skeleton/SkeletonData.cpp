/*
 * Turns parsed files into skeletons and works out where their bones lie at a given time.
 * `SkeletonCache` loads the sheets, then has each skeleton parsed, and hands out shared read-only
 * data by name. Parsing admits a bone only after its parent, and `pose` relies on that order to
 * resolve the hierarchy in a single pass. A fault in any bone or movement rejects that whole
 * skeleton, but not the others in its file.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

constexpr std::size_t kMostBones = 1024;

bool addBone(SkeletonData& data, const Value& value) {
    SkeletonData::Bone bone{.name = value["name"].asString(),
                            .anchor = value["anchor"].asVec2(Vec2(0.5f)),
                            .additive = value["additive"].asBool()};
    // Names have to be unique, since tracks and parents refer to bones by name.
    if (data.bones.size() == kMostBones || data.findBone(bone.name)) return false;
    if (value["parent"].isString()) {
        // Searches just the bones added so far, so a parent's index is always lower than its
        // child's, and no cycle can form.
        bone.parent = data.findBone(value["parent"].asString());
        if (!bone.parent) return false;
    }
    for (const Value& display : value["displays"].asArray()) bone.displays.push_back(findPicture(display.asString()));
    data.bones.push_back(std::move(bone));
    return true;
}

bool addMovement(SkeletonData& data, const Value& value) {
    SkeletonData::Movement movement{value["name"].asString(), toTicks(value["duration"].asFloat()),
                                    value["loop"].asBool()};
    for (const auto& [name, keys] : value["tracks"].asDictionary()) {
        const std::optional<std::size_t> bone = data.findBone(name);
        std::optional<Track> track = Track::parse(keys);
        // A track for an unknown bone fails the movement, and with it the skeleton.
        if (!bone || !track) return false;
        movement.tracks.emplace(*bone, std::move(*track));
    }
    data.movements.push_back(std::move(movement));
    return true;
}

// glm takes columns, so the first is where the x axis goes: at 90 degrees it points to (0, -1),
// which is a clockwise turn. Scaling each column applies the scale before the rotation.
Mat4 transformOf(const Pose& pose) {
    const float angle = glm::radians(pose.rotation), cosine = std::cos(angle), sine = std::sin(angle);
    return {Vec4(cosine, -sine, 0, 0) * pose.scale.x, Vec4(sine, cosine, 0, 0) * pose.scale.y, Vec4(0, 0, 1, 0),
            Vec4(pose.position, 0, 1)};
}

// Needs at least one movement, which `parse` checks beforehand. Bones that show no picture at time
// 0 are left out.
Rect boxAroundFirstPose(const SkeletonData& data) {
    std::vector<SkeletonData::BonePose> poses;
    data.pose(data.movements.front(), 0, poses);
    std::optional<Rect> all;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Picture* picture = data.bones[i].display(poses[i].pose.display);
        if (!picture) continue;
        const Rect box = transformedBox(poses[i].transform, data.bones[i].placeOf(*picture));
        // The first box stands in for itself, so the union does not start from an empty rectangle
        // at the origin.
        const Rect before = all.value_or(box);
        const Vec2 origin = glm::min(before.origin, box.origin);
        all = Rect{origin, glm::max(before.end(), box.end()) - origin};
    }
    return all.value_or(Rect());
}

}  // namespace

// Null for an index out of range, `Pose::kNoDisplay` being handled by the same route, and for a
// picture that was not found.
const Picture* SkeletonData::Bone::display(int index) const {
    return index >= 0 && index < std::ssize(displays) && displays[index] ? &displays[index] : nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(const Value& value) {
    auto data = std::make_shared<SkeletonData>();
    for (const Value& bone : value["bones"].asArray()) {
        if (!addBone(*data, bone)) return nullptr;
    }
    for (const Value& movement : value["movements"].asArray()) {
        if (!addMovement(*data, movement)) return nullptr;
    }
    if (data->movements.empty()) return nullptr;
    data->bounds = value["bounds"].isArray() ? value["bounds"].asRect() : boxAroundFirstPose(*data);
    return data;
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return i;
    }
    return std::nullopt;
}

void SkeletonData::pose(const Movement& movement, float seconds, std::vector<BonePose>& poses) const {
    // A bone without a track shows nothing, but its identity transform still passes its parent's
    // on to its children.
    poses.assign(bones.size(), {{.display = Pose::kNoDisplay}, Mat4(1)});
    for (const auto& [bone, track] : movement.tracks) {
        poses[bone].pose = track.poseAt(seconds);
        poses[bone].transform = transformOf(poses[bone].pose);
    }
    // In index order each parent is already in skeleton space when its children multiply by it.
    // Opacity is inherited likewise, rounded down: 200 under a parent of 128 gives 100. Colour is
    // not inherited.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i].parent) continue;
        const BonePose& parent = poses[*bones[i].parent];
        poses[i].transform = parent.transform * poses[i].transform;
        poses[i].pose.opacity = poses[i].pose.opacity * parent.pose.opacity / 255;
    }
}

void SkeletonCache::addFile(std::string_view file) {
    // A file already seen is not parsed again; its sheets are added once more and its skeletons
    // stay as they were.
    if (const auto known = _files.find(file); known != _files.end()) {
        for (const std::string& sheet : known->second) frames().addSheet(sheet);
        return;
    }
    // The entry is made before reading, so a file without skeletons also counts as seen and is not
    // reported again.
    std::vector<std::string>& sheets = _files[std::string(file)];
    const Value content = file.ends_with(".xml") ? readPropertyList(file) : readJson(file);
    if (!content["skeletons"].isDictionary()) return reportMissing(file, "holds no skeletons");
    // Sheets come before the skeletons, because parsing a bone looks up its pictures at once.
    for (const Value& sheet : content["sheets"].asArray()) frames().addSheet(sheets.emplace_back(sheet.asString()));
    for (const auto& [name, value] : content["skeletons"].asDictionary()) {
        if (auto data = SkeletonData::parse(value)) {
            // A later skeleton of the same name replaces this entry, while nodes already made keep
            // the data they share.
            _skeletons[name] = std::move(data);
        } else {
            reportMissing(file, "a skeleton is malformed");
        }
    }
}

std::shared_ptr<const SkeletonData> SkeletonCache::find(std::string_view name) const {
    const auto skeleton = _skeletons.find(name);
    return skeleton == _skeletons.end() ? nullptr : skeleton->second;
}

SkeletonCache& skeletons() {
    return service<SkeletonCache>();
}

}  // namespace engine
