/*
 * Builds named timelines from a description and plays them as tagged actions on the root, which at
 * each step set the pose of every tracked widget. The offsets applied so far are shared by all the
 * timelines, so one that replaces another carries on from where that one left the widgets.
 */
#include "engine/ui/Timelines.h"

#include "engine/action/Actions.h"
#include "engine/base/Assets.h"

namespace engine {
namespace {

constexpr int kTimelineTag = -101;

// Direct children are tried before deeper ones; after that the search goes depth first, and the
// first match wins.
Node* findWithin(const Node& parent, std::string_view name) {
    if (Node* child = parent.getChildByName(name)) return child;
    for (const RefPtr<Node>& child : parent.getChildren()) {
        if (Node* found = findWithin(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Timelines::Timelines(const Value& description, Node& root) {
    for (const auto& [name, fields] : description.asDictionary()) {
        Timeline& timeline = _timelines[name] = {fields["duration"].asFloat(), fields["loop"].asBool()};
        for (const auto& [widgetName, keys] : fields["tracks"].asDictionary()) {
            Node* widget = findWithin(root, widgetName);
            if (auto track = Track::parse(keys); widget && track) {
                timeline.tracks.emplace_back(widget, std::move(*track));
            } else {
                reportMissing(widgetName, "not a track of a widget");
            }
        }
    }
}

bool Timelines::play(std::string_view name, Node& root) {
    const auto found = _timelines.find(name);
    if (found == _timelines.end()) return false;
    // The pointer stays valid while the action runs, because the map is filled only in the
    // constructor and its elements do not move.
    const Timeline* timeline = &found->second;
    const Action once = tween(timeline->duration, [this, timeline](Node&) {
        return [this, timeline](float t) { pose(*timeline, t * timeline->duration); };
    });
    // Puts the widgets in their first pose at once, without waiting for the action's first step.
    pose(*timeline, 0);
    root.stopActionByTag(kTimelineTag);
    // A looping timeline shorter than one step is played once.
    root.run((timeline->loops && timeline->duration >= kStepSeconds ? forever(once) : once).tagged(kTimelineTag));
    return true;
}

void Timelines::pose(const Timeline& timeline, float seconds) {
    for (const auto& [widget, track] : timeline.tracks) {
        const Pose pose = track.poseAt(seconds);
        // The offset starts at zero. If it was 10 and the pose now says 15, the widget moves by 5:
        // from 100 to 105, or from 200 to 205 if the game has moved it meanwhile. Scale, rotation,
        // colour and opacity are overwritten instead.
        const Vec2 before = std::exchange(_offsets[widget], pose.position);
        widget->setPosition(widget->getPosition() + (pose.position - before));
        widget->setScale(pose.scale.x, pose.scale.y);
        widget->setRotation(pose.rotation);
        widget->setColor(pose.color);
        widget->setOpacity(pose.opacity);
    }
}

}  // namespace engine
