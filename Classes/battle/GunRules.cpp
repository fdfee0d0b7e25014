/*
 * Picks a gun's velocity from its layout or, for the two sweeping guns, from a table walked back
 * and forth.
 */
#include "battle/GunRules.h"

using namespace engine;

namespace {

constexpr std::array<Vec2, 8> kSweep{
    {{-454, 891}, {-326, 946}, {-191, 982}, {-52, 999}, {122, 993}, {259, 966}, {391, 921}, {454, 891}}};
constexpr int kSweepEnd = kSweep.size() - 1;

}  // namespace

Vec2 gunVelocity(const _PlayerLauncherParam& layout, int gun, int volley) {
    const bool sweeps = (layout.id == 6 || layout.id == 26) && gun >= layout.gunCount - 2;
    if (!sweeps) return layout.velocities[gun];
    const int phase = volley % (2 * kSweepEnd);
    // Volley 9 gives place 14 - 9 = 5; the last gun mirrors it at 7 - 5 = 2.
    const int place = phase > kSweepEnd ? 2 * kSweepEnd - phase : phase;
    return kSweep[gun == layout.gunCount - 1 ? kSweepEnd - place : place];
}
