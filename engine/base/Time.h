// The engine's clock. It counts whole ticks, so timers and actions never drift as summed floats do.
#pragma once

#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.f / kStepsPerSecond;
inline constexpr Ticks kTicksPerStep = 1000;
inline constexpr Ticks kTicksPerSecond = kTicksPerStep * kStepsPerSecond;
// Centuries, and still exact as a double.
inline constexpr Ticks kEndless = Ticks{1} << 50;

// Never negative; a time that is not a number is 0.
constexpr Ticks toTicks(double seconds) {
    const double ticks = seconds * kTicksPerSecond + 0.5;
    return ticks >= kEndless ? kEndless : ticks > 0 ? static_cast<Ticks>(ticks) : 0;
}

constexpr float toSeconds(Ticks ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

// Turns real time into a number of fixed steps to run.
class StepPacer {
public:
    static constexpr int kMostStepsAtOnce = 5;

    // After a stall it catches up a few steps and drops the rest.
    int stepsAfter(double realSeconds) {
        _owed += toTicks(realSeconds);
        // A display close to the step rate would otherwise flicker between no step and two.
        const Ticks due = (_owed + kSlack) / kTicksPerStep;
        _owed -= due * kTicksPerStep;
        return due > kMostStepsAtOnce ? kMostStepsAtOnce : static_cast<int>(due);
    }
    float secondsToNextStep() const { return toSeconds(kTicksPerStep - _owed); }

private:
    static constexpr Ticks kSlack = kTicksPerStep / 4;
    // The first step is due at once, so that the first frame shows without waiting a step's time first.
    Ticks _owed = kTicksPerStep;
};

}  // namespace engine
