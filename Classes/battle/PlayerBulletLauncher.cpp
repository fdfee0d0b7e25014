/*
 * Turns a launch into bullets and missiles. The launch decides when volleys come, at once or on a
 * timer, and the id of a plane's weapon decides their kind. Each volley starts from where the
 * plane is at that moment, so a series follows the plane as it moves.
 */
#include "battle/PlayerBulletLauncher.h"

#include <span>

#include "GameControllers.h"
#include "battle/GunRules.h"
#include "battle/Player.h"
#include "data/ParamManager.h"
#include "services/GameUtils.h"

using namespace engine;

namespace {

constexpr float kBurstSpeed = 1600;  // along each axis

struct MissileRail {
    Vec2 offset;
    Vec2 velocity;
    float rotation;
};

constexpr std::array<MissileRail, 4> kMissileRails{{
    {{-90, 20}, {-200, -200}, -45},
    {{90, 20}, {200, -200}, 45},
    {{-90, 20}, {-140, -200}, -20},
    {{90, 20}, {140, -200}, 20},
}};

void fireBullet(Vec2 from, Vec2 velocity, int number) {
    Bullet* bullet = BulletController::spawnPlayerBullet(EntityType::PlayerBullet, from, velocity, number);
    bullet->setRotation(rotationOf(velocity));
}

}  // namespace

void WeaponRunner::launch() {
    // A count below 1 launches nothing. The strike weapon, with 4 volleys and an interval of 1,
    // fires at 1, 2, 3 and 4 seconds.
    if (groupCount == 1) launching();
    if (groupCount > 1) every(interval, [this](float) { launching(); }, {.name = "series", .times = groupCount});
}

bool PlayerBulletLauncher::init(int runnerId) {
    id = runnerId;
    layout = ParamManager::getPlayerLauncherParam(id);
    return true;
}

void PlayerBulletLauncher::launching() {
    if (!Player::getInstance()) return;
    const Vec2 plane = Player::getInstance()->getPosition();
    // The order matters, as the tests only have lower bounds: 999 would also pass as a missile id,
    // and 202 as a burst id.
    if (id == kStrikeId) return fireStrikeMissiles(plane);
    if (id >= kFirstMissileId) return fireMissiles(plane);
    if (id >= kFirstBurstId) return fireBurst(plane);
    fireGuns(plane);
}

void PlayerBulletLauncher::fireGuns(Vec2 plane) {
    for (int gun = 0; gun < layout->gunCount; ++gun) {
        fireBullet(plane + layout->offsets[gun], gunVelocity(*layout, gun, sweepStep), layout->bulletNumbers[gun]);
    }
    // Moves on only after the whole volley, so that its guns share one step.
    ++sweepStep;
}

void PlayerBulletLauncher::fireBurst(Vec2 plane) const {
    for (const Vec2 direction : kBurstRing) {
        fireBullet(plane + direction * kBurstReach, direction * kBurstSpeed, burstBulletNumber(id - kFirstBurstId));
    }
    GameUtils::playEffect("max_crystal.ogg");
}

void PlayerBulletLauncher::fireMissiles(Vec2 plane) const {
    // Id 202 uses all four rails, 201 only the first two.
    for (const MissileRail& rail : std::span(kMissileRails).first(id % 2 == 0 ? 4 : 2)) {
        Bullet* missile = BulletController::spawnPlayerBullet(EntityType::Missile, plane + rail.offset, rail.velocity, 0);
        if (missile) missile->setRotation(rail.rotation);
    }
}

void PlayerBulletLauncher::fireStrikeMissiles(Vec2 plane) {
    for (const float x : {-60, -100, -140, 60, 100, 140}) {
        Bullet* missile = BulletController::spawnPlayerBullet(EntityType::SkillMissile, plane + Vec2(x, 20), {}, 0);
        // A missile on the left gets the direction (-0.71, 0.71), one on the right its mirror
        // image.
        missile->setVector(unitVector({x < 0 ? -1 : 1, 1}));
    }
}

bool WMBulletLauncher::init(int layoutId, int gun) {
    gunIndex = gun;
    layout = ParamManager::getPlayerLauncherParam(layoutId);
    return true;
}

void WMBulletLauncher::launching() {
    // The parent is the wing plane, so the bullet starts at its centre. The layout's velocity is
    // used as it stands, without a sweep.
    fireBullet(getParent()->getPosition(), layout->velocities[gunIndex], layout->bulletNumbers[gunIndex]);
}
