// A skeletal animation. It shows nothing until it is played. Its content is its bounds, anchored so that the
// skeleton's own origin lies at the node's position; children are placed from that origin too.
#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

enum class MovementEvent { Start, Complete, LoopComplete };

class Skeleton : public Node {
public:
    using MovementCallback = std::function<void(Skeleton*, MovementEvent, const std::string& movement)>;

    // Of a file that `skeletons().addFile` has loaded. Never null: an unknown name is reported and shows nothing.
    static Skeleton* create(std::string_view name) { return make<Skeleton>(name); }
    bool init(std::string_view name);
    bool init(std::shared_ptr<const SkeletonData> data);  // null gives an empty skeleton

    // From its beginning, also after a clean-up; it loops if its file says so. An unknown movement is reported and
    // shows nothing.
    void play(std::string_view movement);
    void play(int index);
    // Stays on the present pose.
    void stop();
    void setSpeedScale(float scale) { _speedScale = scale; }
    // From 0 to 1, and exactly 1 only when a movement that does not loop has ended.
    float getProgress() const;
    // Empty if there is none.
    std::string_view getMovementName() const;
    // Called from the skeleton's own step, never from within `play`.
    void setMovementCallback(MovementCallback callback) { _callback = std::move(callback); }

    // Gives a bone of this skeleton alone a picture, a frame or a file, at that index of its displays.
    void addDisplay(std::string_view bone, std::string_view picture, int index);
    // Shows that display in place of whichever the keys name, except where they show nothing.
    void switchDisplay(std::string_view bone, int index);

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Displays {
        std::map<int, Picture> added;
        std::optional<int> switchedTo;
    };

    void begin(const SkeletonData::Movement* movement);
    void announce(MovementEvent event);
    Displays* displaysOf(std::string_view bone);
    const Picture* pictureOf(std::size_t bone, int keyedDisplay) const;

    std::shared_ptr<const SkeletonData> _data;
    std::map<std::size_t, Displays> _displays;  // by bone
    std::vector<SkeletonData::BonePose> _poses;
    MovementCallback _callback;

    const SkeletonData::Movement* _movement = nullptr;
    Ticks _elapsed = 0;
    float _speedScale = 1;
    bool _playing = false, _started = false, _ended = false;
};

}  // namespace engine
