// The actions that are made of other actions.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"

namespace engine {
namespace {

using Parts = std::shared_ptr<const std::vector<Action>>;

// Plays `count` parts one after another, going round the list. It never steps back, so each part starts
// and finishes once however an easing bends the time.
class InTurn {
public:
    // The count may exceed the number of parts, which is how `repeat` and `forever` play a single
    // part many times. The list may be empty only if the count is 0.
    InTurn(Node& node, Parts parts, Ticks count) : _node(&node), _parts(std::move(parts)), _count(count) {}

    bool operator()(Playback& playback, double time) {
        // One call can finish several parts. With parts of 4 and 6 ticks and a time of 5, the
        // first is brought to its end at 4, then the second begins and is brought to 1.
        while (_index < _count) {
            // Asked before every part, so once a callback has paused or stopped the run, the parts
            // behind it do not start.
            if (playback.isInterrupted()) return false;
            const Action& part = (*_parts)[_index % _parts->size()];
            // A part begins only when its turn comes, so a `moveTo` starts from where the part
            // before it left the node.
            if (!_current) _current = part.begin(*_node);
            if (time - _partStart < part.duration()) return _current(playback, time - _partStart);
            // On an interruption the index and the seek stay as they are, and the same part is
            // completed after resuming.
            if (!_current(playback, part.duration())) return false;
            _current = nullptr;
            _partStart += part.duration();
            ++_index;
        }
        return true;
    }

private:
    Node* _node;
    Parts _parts;
    Ticks _count, _index = 0, _partStart = 0;
    Action::Seek _current;
};

class AtOnce {
public:
    // Begins all parts before any of them is sought, so each reads the node as it was at the
    // start.
    AtOnce(Node& node, const std::vector<Action>& parts, Ticks duration) : _duration(duration) {
        for (const Action& part : parts) _parts.push_back({part.begin(node), part.duration()});
    }

    bool operator()(Playback& playback, double time) {
        for (Part& part : _parts) {
            if (part.finished) continue;
            // The longest parts follow an easing beyond their end and back.
            const bool ending = part.duration < _duration && time >= part.duration;
            if (playback.isInterrupted() || !part.seek(playback, ending ? part.duration : time)) return false;
            part.finished = ending;
        }
        return true;
    }

private:
    struct Part {
        Action::Seek seek;
        Ticks duration;
        bool finished = false;
    };
    std::vector<Part> _parts;
    Ticks _duration;
};

Parts share(std::vector<Action> parts) {
    return std::make_shared<const std::vector<Action>>(std::move(parts));
}

// Turns the order round as well as each part, so the last part is undone first.
std::vector<Action> backwards(const std::vector<Action>& parts) {
    std::vector<Action> result;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) result.push_back(part->reversed());
    return result;
}

Action eased(Action action, std::function<double(double)> curve) {
    const auto begin = [action, curve](Node& node) {
        return [seek = action.begin(node), curve, end = double(action.duration())](Playback& playback, double time) {
            // The end is passed on exactly, without the curve, so rounding cannot leave the action
            // short of its goal. This also keeps a zero duration out of the division.
            return seek(playback, time < end && end > 0 ? curve(time / end) * end : end);
        };
    };
    const auto reverse = [action, curve] {
        // Mirrors the curve so that the way back retraces the way out. sineIn has covered about
        // 0.08 at a quarter of the time; its reverse has covered about 0.92 at three quarters,
        // which is the same point.
        return eased(action.reversed(), [curve](double t) { return 1 - curve(1 - t); });
    };
    return {action.duration(), begin, reverse};
}

}  // namespace

Action sequence(std::vector<Action> list) {
    Ticks duration = 0;
    // The durations must be added up before the list is moved away below.
    for (const Action& part : list) duration += part.duration();
    const Parts parts = share(std::move(list));
    return {duration, [parts](Node& node) { return InTurn(node, parts, std::ssize(*parts)); },
            [parts] { return sequence(backwards(*parts)); }};
}

Action together(std::vector<Action> list) {
    Ticks duration = 0;
    for (const Action& part : list) duration = std::max(duration, part.duration());
    const Parts parts = share(std::move(list));
    return {duration, [parts, duration](Node& node) { return AtOnce(node, *parts, duration); },
            [parts] { return together(backwards(*parts)); }};
}

// The parts follow each other without a gap, so an instant action runs all its times within one
// step. With 0 times nothing is played.
Action repeat(Action action, int times) {
    return {action.duration() * times,
            [parts = share({action}), times](Node& node) { return InTurn(node, parts, times); },
            [action, times] { return repeat(action.reversed(), times); }};
}

Action forever(Action action) {
    // Without a duration, time would never get ahead of the parts, and the loop in InTurn would go
    // on practically without end in one step. The delay gives each round a length.
    if (action.duration() == 0) action = sequence(delay(kStepSeconds), action);
    return {kEndless, [parts = share({action})](Node& node) { return InTurn(node, parts, kEndless); }};
}

Action sineIn(Action action) {
    return eased(std::move(action), curve::sineIn);
}

Action sineOut(Action action) {
    return eased(std::move(action), curve::sineOut);
}

Action sineInOut(Action action) {
    return eased(std::move(action), curve::sineInOut);
}

Action backOut(Action action) {
    return eased(std::move(action), curve::backOut);
}

Action exponentialIn(Action action) {
    return eased(std::move(action), curve::exponentialIn);
}

Action exponentialOut(Action action) {
    return eased(std::move(action), curve::exponentialOut);
}

// The ease-out curve turned round in both time and progress; exponentialOut is derived from
// exponentialIn in the same way.
double curve::sineIn(double t) {
    return 1 - sineOut(1 - t);
}

double curve::sineOut(double t) {
    return std::sin(t * std::numbers::pi / 2);
}

double curve::sineInOut(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

double curve::backOut(double t) {
    constexpr double kPull = 1.7;  // overshoots by a tenth
    const double left = 1 - t;
    // Gives 0 at the start, where 1.7 - 2.7 cancels the 1, and 1 at the end. In between it peaks
    // at about 1.1, near t = 0.58.
    return 1 + left * left * (kPull - (kPull + 1) * left);
}

double curve::exponentialIn(double t) {
    // 1023 is 2 to the power of 10, less 1, so the curve runs exactly from 0 to 1. Halfway through
    // the time it has reached only 31/1023, about 0.03.
    return (std::exp2(10 * t) - 1) / 1023;
}

double curve::exponentialOut(double t) {
    return 1 - exponentialIn(1 - t);
}

}  // namespace engine
