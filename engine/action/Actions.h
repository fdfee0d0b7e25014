// Every action, easing and way of combining them. Times are seconds, angles degrees.
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Math.h"

namespace engine {

// Instant
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();  // with clean-up

// Over time. The relative ones add their own share each step, so several can run at once.
Action delay(float seconds);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float angle);  // the shorter way round
Action rotateBy(float seconds, float angle);
Action rotateBy(float seconds, Vec3 angles);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);  // ends as visible as it began

// The stuff that other timed actions are made of: `begin` is given the node when the action starts, and
// returns what to do with the progress, which runs from 0 to 1.
using Progress = std::function<void(float)>;
Action tween(float seconds, std::function<Progress(Node&)> begin, std::function<Action()> reverse = {});

// Combining
Action sequence(std::vector<Action> parts);
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

// Easing
Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);
Action backOut(Action action);
Action exponentialIn(Action action);
Action exponentialOut(Action action);

// The curves behind them, from progress to eased progress.
namespace curve {
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
}  // namespace curve

}  // namespace engine
