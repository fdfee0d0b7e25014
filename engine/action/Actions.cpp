// The actions that change a node.
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// The flag belongs to one run, so the effect happens once per run however often the seek is
// called. That matters in `together`: if one instant part pauses the run, the parts before it are
// sought again when it resumes, and must not repeat their effect.
Action instant(std::function<void(Node&, Playback&)> effect) {
    return {0, [effect = std::move(effect)](Node& node) {
                return [&node, effect, done = false](Playback& playback, double) mutable {
                    if (!std::exchange(done, true)) effect(node, playback);
                    return true;
                };
            }};
}

// Blends a property from what `get` reads at the start to `goal`.
template <class T, class Get, class Set>
Action towards(float seconds, T goal, Get get, Set set) {
    // The start is read when the action begins, not when it is made. From 100 to a goal of 200, a
    // progress of 0.25 sets 125, and an easing that reaches 1.1 sets 210. The value is absolute,
    // so two of these on one property overwrite each other.
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = T(get(node))](float t) { set(node, glm::mix(start, goal, t)); };
    });
}

// Hands `add` each step's share of `total`.
template <class T>
Action adding(float seconds, T total, void (*add)(Node&, T)) {
    const auto begin = [=](Node& node) {
        // Remembers the progress already handed out. With a total of 100, progress of 0.25, 0.75
        // and 1 adds 25, 50 and 25; when an easing falls back from 1.1 to 1, the share is -10.
        return [=, &node, done = 0.f](float t) mutable { add(node, total * (t - std::exchange(done, t))); };
    };
    return tween(seconds, begin, [=] { return adding(seconds, -total, add); });
}

// Rounds to the nearest whole number, so 127.5 gives 128. The clamp comes before the cast because
// an overshooting easing can leave the range of a byte, and converting such a float is undefined.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
}

Vec3 channels(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

Action::Action() : Action(0, [](Node&) { return [](Playback&, double) { return true; }; }) {}

// The cap keeps a combined duration, such as a sequence that contains `forever`, from exceeding
// kEndless. Copies of an action share one unchanging plan and differ at most in their tag.
Action::Action(Ticks duration, Begin begin, std::function<Action()> reverse)
    : _plan(std::make_shared<Plan>(Plan{std::min(duration, kEndless), std::move(begin), std::move(reverse)})) {}

Action tween(float seconds, std::function<Progress(Node&)> begin, std::function<Action()> reverse) {
    const Ticks duration = toTicks(seconds);
    const auto start = [duration, begin = std::move(begin)](Node& node) {
        return [duration, progress = begin(node)](Playback&, double time) {
            // A tween without duration goes straight to its goal with a progress of 1, which also
            // avoids dividing by zero. Otherwise 15 ticks of 60 give 0.25.
            progress(duration > 0 ? static_cast<float>(time / duration) : 1);
            return true;
        };
    };
    return {duration, start, std::move(reverse)};
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&, Playback&) { callback(); });
}

Action show() {
    return instant([](Node& node, Playback&) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node, Playback&) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node, Playback&) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node, Playback& playback) {
        // Must be set before the removal, which can stop this very run. Without it the playback
        // would count as interrupted, and the rest of a sequence due in this step would be
        // dropped.
        playback.removingSelf = true;
        node.removeFromParent();
    });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 position) {
    return towards(seconds, position, std::mem_fn(&Node::getPosition), std::mem_fn(&Node::setPosition));
}

Action moveBy(float seconds, Vec2 offset) {
    return adding<Vec2>(seconds, offset, [](Node& node, Vec2 share) { node.setPosition(node.getPosition() + share); });
}

Action scaleTo(float seconds, float scale) {
    return towards(seconds, Vec3(scale), std::mem_fn(&Node::getScale3D), std::mem_fn(&Node::setScale3D));
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    // Only x and y are blended; the start is the 3D scale cut down to two components.
    return towards(seconds, Vec2(scaleX, scaleY), std::mem_fn(&Node::getScale3D),
                   [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

Action rotateTo(float seconds, float angle) {
    return tween(seconds, [angle](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns from
        // -10, the same direction as 350, up to 10. Counting back from the goal makes it end
        // exactly on the given angle.
        const float turn = std::remainder(angle - node.getRotation(), 360.f);
        return [&node, angle, turn](float t) { node.setRotation(angle - turn * (1 - t)); };
    });
}

Action rotateBy(float seconds, float angle) {
    return rotateBy(seconds, Vec3(0, 0, angle));
}

Action rotateBy(float seconds, Vec3 angles) {
    return adding<Vec3>(seconds, angles,
                        [](Node& node, Vec3 share) { node.setRotation3D(node.getRotation3D() + share); });
}

Action fadeTo(float seconds, int opacity) {
    // Blends as a float from the remembered start, so the rounding of one step does not carry into
    // the next.
    return towards(seconds, static_cast<float>(opacity), std::mem_fn(&Node::getOpacity),
                   [](Node& node, float value) { node.setOpacity(toByte(value)); });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return towards(
        seconds, channels(color), [](const Node& node) { return channels(node.getColor()); },
        [](Node& node, Vec3 c) {
            node.setColor({toByte(c.r), toByte(c.g), toByte(c.b)});
        });
}

Action blink(float seconds, int times) {
    return tween(seconds, [times](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float t) {
            // Each blink is hidden in its first half and visible in its second. With two blinks
            // the node is hidden up to 0.25, visible up to 0.5, and so on. At the end the
            // remembered visibility returns.
            node.setVisible(t < 1 ? glm::fract(t * times) >= 0.5f : wasVisible);
        };
    });
}

}  // namespace engine
