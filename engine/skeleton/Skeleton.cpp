/*
 * Plays movements from skeleton data that is shared and never altered, keeping the clock, the
 * callbacks and any replaced displays per node. `play` only rewinds and starts updates; `update`
 * then advances the clock and announces events, and `draw` works out the pose for the time
 * reached. Callbacks may call `play` or `stop`, so `update` settles its state before announcing
 * and checks it again after the start event.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/core.h>

#include "engine/base/Assets.h"
#include "engine/render/Renderer.h"

namespace engine {

bool Skeleton::init(std::string_view name) {
    auto data = skeletons().find(name);
    if (!data) reportMissing(name, "no such skeleton");
    return init(std::move(data));
}

bool Skeleton::init(std::shared_ptr<const SkeletonData> data) {
    // `_data` is thus never null after `init`, and the other methods use it unchecked.
    _data = data ? std::move(data) : std::make_shared<const SkeletonData>();
    const Rect& bounds = _data->bounds;
    if (bounds.size.x > 0 && bounds.size.y > 0) {
        setContentRect(bounds);
        // Puts the pivot on the skeleton's own origin: bounds from (-30, 0) sized 60 by 100 give
        // the anchor (0.5, 0). The test above keeps a zero size out of the division.
        setAnchorPoint(-bounds.origin / bounds.size);
    }
    return true;
}

void Skeleton::play(std::string_view movement) {
    for (const SkeletonData::Movement& known : _data->movements) {
        if (known.name == movement) return begin(&known);
    }
    reportMissing(movement, "no such movement");
    begin(nullptr);
}

void Skeleton::play(int index) {
    if (index >= 0 && index < std::ssize(_data->movements)) return begin(&_data->movements[index]);
    reportMissing(fmt::format("movement {}", index));
    begin(nullptr);
}

void Skeleton::begin(const SkeletonData::Movement* movement) {
    // Points into `_data`, which this node keeps alive.
    _movement = movement;
    _elapsed = 0;
    _started = _ended = false;
    _playing = movement != nullptr;
    if (_playing) startUpdates();
}

void Skeleton::stop() {
    _playing = false;
    stopUpdates();
}

float Skeleton::getProgress() const {
    if (_ended) return 1;
    // Zero is answered first because there may be no movement to ask for a duration.
    return _elapsed == 0 ? 0 : toSeconds(_elapsed) / toSeconds(_movement->duration);
}

std::string_view Skeleton::getMovementName() const {
    return _movement ? _movement->name : std::string_view();
}

void Skeleton::update(float dt) {
    if (_playing && !std::exchange(_started, true)) announce(MovementEvent::Start);
    // Reached with nothing to play after an unknown movement, or when the start callback has
    // called `stop`.
    if (!_playing) return stopUpdates();
    if (!_started) return;  // the callback has played another movement

    const Ticks duration = _movement->duration;
    _elapsed += toTicks(dt * _speedScale);
    if (_elapsed < duration) return;
    if (_movement->loops) {
        // Keeps the overshoot so that the loop stays in time: at 28 of 30 ticks, a step of 5 leads
        // to 3. A step that spans several loops still announces one. A zero duration must not
        // reach the remainder.
        _elapsed = duration > 0 ? _elapsed % duration : 0;
        announce(MovementEvent::LoopComplete);
    } else {
        _elapsed = duration;
        _ended = true;
        // Stopping comes before the announcement, or it would undo a `play` made by the callback.
        stop();
        announce(MovementEvent::Complete);
    }
}

void Skeleton::announce(MovementEvent event) {
    // A copy: the callback may replace itself.
    if (const MovementCallback callback = _callback) callback(this, event, _movement->name);
}

Skeleton::Displays* Skeleton::displaysOf(std::string_view bone) {
    // Creates the bone's entry on first use, in this node's map, so other skeletons with the same
    // data are unaffected.
    if (const std::optional<std::size_t> index = _data->findBone(bone)) return &_displays[*index];
    reportMissing(bone, "no such bone");
    return nullptr;
}

void Skeleton::addDisplay(std::string_view bone, std::string_view picture, int index) {
    if (Displays* displays = displaysOf(bone)) displays->added[index] = findPicture(picture);
}

void Skeleton::switchDisplay(std::string_view bone, int index) {
    if (Displays* displays = displaysOf(bone)) displays->switchedTo = index;
}

// A bone keyed to show nothing stays empty whatever was switched. Otherwise the switched index
// replaces the keyed one, and a picture added at that index beats the shared one. If the keys name
// 0 and the bone is switched to 2, index 2 is looked up among the added pictures, then in the
// data. An added picture that is empty hides the bone and does not fall back.
const Picture* Skeleton::pictureOf(std::size_t bone, int keyedDisplay) const {
    if (keyedDisplay == Pose::kNoDisplay) return nullptr;
    const auto own = _displays.find(bone);
    if (own == _displays.end()) return _data->bones[bone].display(keyedDisplay);
    const int index = own->second.switchedTo.value_or(keyedDisplay);
    const auto added = own->second.added.find(index);
    if (added == own->second.added.end()) return _data->bones[bone].display(index);
    return added->second ? &added->second : nullptr;
}

void Skeleton::draw(Renderer& renderer, const Mat4& transform) {
    if (!_movement) return;
    _data->pose(*_movement, toSeconds(_elapsed), _poses);
    const Color tint = getDisplayedColor();
    const int opacity = getDisplayedOpacity();
    // Bones are drawn in the order of the data, so later ones cover earlier ones.
    for (std::size_t i = 0; i < _poses.size(); ++i) {
        const SkeletonData::Bone& bone = _data->bones[i];
        const Pose& pose = _poses[i].pose;
        if (const Picture* picture = pictureOf(i, pose.display)) {
            renderer.drawPicture(*picture, transform * _poses[i].transform, bone.placeOf(*picture),
                                 Paint(pose.color * tint, pose.opacity * opacity / 255, bone.additive));
        }
    }
}

}  // namespace engine
