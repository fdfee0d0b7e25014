// Stamina: a store of points that stages spend and the clock refills. The hub and the stage map share these rules.
#pragma once

namespace stamina {

inline constexpr int kMostPoints = 10;
inline constexpr int kSecondsPerPoint = 300;
inline constexpr int kStageCost = 2;

// What the countdown holds while it is not counting.
inline constexpr int kFull = -1;
inline constexpr int kUnlimited = -2;

struct State {
    int points;
    int countdown;  // seconds to the next point

    bool operator==(const State&) const = default;
};

// The state some seconds later, not yet capped. `elapsed` is negative across midnight, and then earns nothing.
State regenerated(State state, int elapsed);
// A full or an unlimited store holds kMostPoints and does not count.
State capped(State state, bool unlimited);

bool isUnlimited();
// The saved checkpoint, regenerated to the present second and not yet capped.
State sinceCheckpoint();
// Saves the state as the checkpoint of the present second.
void saveCheckpoint(State state);

}  // namespace stamina
