/*
 * Fires a plane model's bullets in timed volleys for about six seconds. init picks the pattern
 * from the mode and must run before launch, which schedules the volleys. Each volley leaves either
 * from the plane's own guns or as a ring of eight, and every bullet goes through fire to the hub.
 */
#include "scene/ShowLauncher.h"

#include <array>
#include <cmath>

#include "data/ParamManager.h"
#include "scene/MainLayer.h"

using namespace engine;

namespace {

constexpr float kLaunchSeconds = 6;
constexpr float kOffsetScale = 1.25f;

// clang-format off
constexpr std::array<Vec2, 8> kSweep{{
    {-454, 891}, {-326, 946}, {-191, 982}, {-52, 999}, {122, 993}, {259, 966}, {391, 921}, {454, 891}}};
constexpr std::array<Vec2, 8> kRing{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
// clang-format on
constexpr int kLastSweep = kSweep.size() - 1;
constexpr int kSweepPeriod = 2 * kLastSweep;  // there and back

}  // namespace

bool ShowLauncher::init(MainLayer* owner, Node* planeModel, int launchMode) {
    hub = owner;
    model = planeModel;
    mode = launchMode;
    if (mode < kPlaneCount) guns = ParamManager::getPlayerLauncherParam(mode * 10 + 6);
    interval = guns ? 0.2f : 0.4f;
    // 30 volleys with guns, 15 without; rounding keeps a quotient just under a whole number from
    // losing one.
    groupCount = static_cast<int>(std::lround(kLaunchSeconds / interval));
    return true;
}

void ShowLauncher::launch() {
    if (groupCount == 1) launching();
    if (groupCount > 1) every(interval, [this](float) { launching(); }, {.name = "launching", .times = groupCount});
}

void ShowLauncher::launching() {
    if (guns) {
        fireGuns();
    } else {
        fireRing();
    }
}

void ShowLauncher::fireGuns() {
    for (int gun = 0; gun < guns->gunCount; ++gun) {
        fire(guns->offsets[gun], gunDirection(gun), 1500, guns->bulletNumbers[gun]);
    }
    // Moved on after the whole volley, so both sweeping guns work from the same step.
    sweepStep = (sweepStep + 1) % kSweepPeriod;
}

void ShowLauncher::fireRing() {
    // The first mode past the planes gives 12, the next 17.
    const int type = (mode - kPlaneCount) * 5 + 12;
    for (const Vec2 direction : kRing) fire(direction * 40.f, direction, 1000, type);
}

// The last two guns of the red and the yellow plane sweep from side to side, mirroring each other.
Vec2 ShowLauncher::gunDirection(int gun) const {
    const bool sweeps = (mode == 0 || mode == 2) && gun >= guns->gunCount - 2;
    if (!sweeps) return guns->velocities[gun];
    // Folds the step there and back: 7 gives 7, 8 gives 6, 13 gives 1, then step 0 again.
    const int k = sweepStep > kLastSweep ? kSweepPeriod - sweepStep : sweepStep;
    return kSweep[gun == guns->gunCount - 1 ? kLastSweep - k : k];
}

void ShowLauncher::fire(Vec2 offset, Vec2 direction, float speed, int type) {
    const Vec2 muzzle = model->getPosition() + offset * kOffsetScale;
    // Added beside the model, not under it, so a bullet in flight does not move along with it.
    model->getParent()->addChild(hub->spawnPlayerBullet(model, muzzle, direction, speed, type), 1);
}
