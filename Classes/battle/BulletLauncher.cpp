/*
 * Turns a launcher row into bullets: launch() starts a burst, launching() fires a volley, at once
 * or from a timer, and fireVolley() picks the pattern, which comes down to calls of fire().
 * Bullets start from the parent's position and take their speed and acceleration from the row.
 * shotCount ties this together: during a volley it is that volley's number, from 0, for the
 * patterns that change as they go, and when it equals the row's shots the burst is over.
 */
#include "battle/BulletLauncher.h"

#include <cmath>

#include "GameControllers.h"
#include "battle/Player.h"
#include "data/ParamManager.h"
#include "engine/action/Actions.h"
#include "services/ToolsUtil.h"

using namespace engine;

// In the order of the launcher table.
enum class BulletLauncher::Pattern {
    // Table ids are cast straight to these values, from Single as 0 to Laser as 15, so a pattern
    // put in the middle would shift the ones after it.
    Single,
    Trident,
    Aimed,
    Chevron,
    Spread,
    SmallRing,
    Curtain,
    Wedge,
    Row,
    TwinPairs,
    Fan,
    DoubleFan,
    BigRing,
    SwayingStream,
    TurningStar,
    Laser,
};

namespace {

constexpr Vec2 kCentre{0, 0};
constexpr Vec2 kNose{0, -20};
constexpr float kSwayReach = 150;

}  // namespace

bool BulletLauncher::init(int patternId, int bulletRow) {
    launcherId = Pattern{patternId};
    bulletId = bulletRow;
    launcherParam = ParamManager::getLauncherParam(patternId);
    return true;
}

void BulletLauncher::launch() {
    shotCount = 0;
    if (launcherParam->shots == 1) {
        launching();
    } else {
        every(launcherParam->interval, [this](float) { launching(); }, {.name = "burst", .times = launcherParam->shots});
    }
    if (launcherId == Pattern::SwayingStream) sway();
}

void BulletLauncher::sway() {
    const Vec2 swing(ToolsUtil::getRandomFloat(0, 1) < 0.5f ? -kSwayReach : kSwayReach, 0);
    // The swings add up to nothing, 150 - 300 + 150, so a full round of 1.5 s adds no drift.
    const Action toAndFro = sequence(moveBy(0.5f, swing), moveBy(0.5f, -2.f * swing), moveBy(0.5f, swing));
    getParent()->run(forever(toAndFro).tagged(ActionTag::Sway));
}

void BulletLauncher::launching() {
    if (!Player::getInstance()) return;
    fireVolley();
    ++shotCount;
    if (launcherId == Pattern::SwayingStream && isLaunchEnd()) getParent()->stopActionByTag(ActionTag::Sway);
}

void BulletLauncher::fireVolley() const {
    switch (launcherId) {
        case Pattern::Single:
        case Pattern::SwayingStream: return fireAt(kCentre, 0);
        case Pattern::Trident:
            for (const float angle : {0, -20, 20}) fireAt(kCentre, angle);
            return;
        case Pattern::Aimed: return fireAtPlayer();
        case Pattern::Chevron: return fireFan({{20, -50}, {-20, -50}, {60, -10}, {-60, -10}}, 0, 0, 1);
        case Pattern::Spread:
            for (const float angle : {-20, 20, -60, 60}) fireAt(kNose, angle);
            return;
        case Pattern::SmallRing: return fireFan({kCentre}, 0, 60, 6);
        case Pattern::Curtain:
            // The slopes are the tangents of 10 and 30 degrees. The four bullets leave with the
            // same downward speed, so they open out as a level row.
            fireSlantedPair(0.17632698f, 10);
            return fireSlantedPair(0.57735026f, 30);
        case Pattern::Wedge:
            // Four bullets in the first volley, three in the second and two in later ones.
            fireSlantedPair(0.58f, 30);
            if (shotCount == 0) fireSlantedPair(0.177f, 10);
            if (shotCount == 1) fireAt(kNose, 0);
            return;
        case Pattern::Row: return fireFan({{30, -20}, {-30, -20}, {60, -20}, {-60, -20}}, 0, 0, 1);
        case Pattern::TwinPairs:
            fireFan({{-20, -20}, {-50, -20}}, -20, 0, 1);
            return fireFan({{20, -20}, {50, -20}}, 20, 0, 1);
        // Ten angles, from -67.5 to -67.5 + 9 * 15 = 67.5, so the fan is even on both sides.
        case Pattern::Fan: return fireFan({kNose}, -67.5f, 15, 10);
        case Pattern::DoubleFan: return fireFan({{30, -20}, {-30, -20}}, -30, 10, 7);
        case Pattern::BigRing: return fireFan({kCentre}, 0, 10, 36);
        // Turns 5 degrees a volley, so the tenth, at 45, covers the first one's angles again.
        case Pattern::TurningStar: return fireFan({{10, 0}, {-10, 0}}, 5.f * shotCount, 45, 8);
        case Pattern::Laser:
            // The empty volleys that follow keep a boss standing over its beam.
            if (shotCount == 0) fire(kCentre, {}, 0);
            return;
    }
}

void BulletLauncher::fire(Vec2 offset, Vec2 course, float rotation) const {
    Bullet* bullet =
        BulletController::spawnEnemyBullet(EntityType::EnemyBullet, getParent()->getPosition() + offset,
                                           course * launcherParam->speed, course * launcherParam->acceleration, bulletId);
    if (bullet) bullet->setRotation(rotation);
}

void BulletLauncher::fireAt(Vec2 offset, float angle) const {
    fire(offset, directionOf(angle) * Vec2(1, -1), 180 - angle);
}

void BulletLauncher::fireFan(std::initializer_list<Vec2> offsets, float firstAngle, float angleStep, int count) const {
    for (int k = 0; k < count; ++k) {
        for (const Vec2 offset : offsets) fireAt(offset, firstAngle + angleStep * k);
    }
}

// Both keep the row's whole speed downward.
void BulletLauncher::fireSlantedPair(float slope, float angle) const {
    fire(kNose, {-slope, -1}, 180 + angle);
    fire(kNose, {slope, -1}, 180 - angle);
}

void BulletLauncher::fireAtPlayer() const {
    const Vec2 fromPlayer = getParent()->getPosition() - Player::getInstance()->getFightPosition();
    // A player straight below gives 90 degrees, a course of (0, -1) and a rotation of -180, the
    // same heading as the 180 that fireAt() uses for straight down.
    const float angle = std::atan2(fromPlayer.y, fromPlayer.x);
    fire(kCentre, -Vec2(std::cos(angle), std::sin(angle)), -glm::degrees(angle) - 90);
}
