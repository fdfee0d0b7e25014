/*
 * Works out stamina from a saved checkpoint and the clock instead of running a timer. A checkpoint
 * is read, regenerated by the seconds since it was saved, capped by the caller and saved again.
 */
#include "data/Stamina.h"

#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "services/TWTime.h"
#include "store/Store.h"

namespace stamina {

namespace {

int secondOfDay() {
    return TWTime::getCurMinInDay() * 60 + TWTime::getCurSecInMin();
}

}  // namespace

State regenerated(State state, int elapsed) {
    // An unlimited store also leaves here as kFull; capped puts kUnlimited back.
    if (state.points >= kMostPoints) return {kMostPoints, kFull};
    const int overdue = elapsed - state.countdown;
    if (overdue < 0) return {state.points, state.countdown - elapsed % kSecondsPerPoint};
    // With 4 points, a countdown of 100 and 750 seconds gone, 650 are overdue: 4 + 1 + 2 = 7
    // points, and 300 - 50 = 250 seconds remain.
    return {state.points + 1 + overdue / kSecondsPerPoint, kSecondsPerPoint - overdue % kSecondsPerPoint};
}

State capped(State state, bool unlimited) {
    // Tested first, since an unlimited store also has the most points and would otherwise be
    // marked as full.
    if (unlimited) return {kMostPoints, kUnlimited};
    if (state.points >= kMostPoints) return {kMostPoints, kFull};
    return state;
}

bool isUnlimited() {
    return store::balance(item::kUnlimitedStamina) > 0;
}

State sinceCheckpoint() {
    const auto* record = UserDataManager::sharedUserDataManager();
    return regenerated({record->getPhysical(), record->getPhysicalTime()}, secondOfDay() - record->getLastExitMin());
}

// State and time must be saved together, or the same seconds would be counted again.
void saveCheckpoint(State state) {
    auto* record = UserDataManager::sharedUserDataManager();
    record->setPhysical(state.points);
    record->setPhysicalTime(state.countdown);
    record->setLastExitMin(secondOfDay());
    record->saveUserData();
}

}  // namespace stamina
