#include "support/Pilot.h"

#include <limits>

#include "GameControllers.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "scene/RebornLayer.h"
#include "support/rig/Rig.h"

using namespace engine;

namespace {

constexpr int kFinger = 7;              // out of the way of a test's own
constexpr int kStepsBetweenPresses = 30;  // more than a double tap allows
constexpr int kStepsBetweenLooks = 4;
constexpr float kStride = 20;  // units a step; a longer one would start a barrel roll
constexpr float kSpeed = kStride * kStepsPerSecond;
constexpr float kForesight = 0.8f;  // seconds
constexpr float kBerth = 24;        // the plane's radius and some room
constexpr float kShotSpeed = 1200;
// The fight layer slides against the plane and is tilted.
constexpr Vec2 kFightUnits{1.3f, 0.985f};

float homeY() {
    return Player::flightBox().origin.y + 90;
}

// How near two points come within some seconds, squared, and when.
std::pair<float, float> closestApproach(Vec2 gap, Vec2 drift, float seconds) {
    const float pace = drift.x * drift.x + drift.y * drift.y;
    const float when = pace > 0 ? std::clamp(-(gap.x * drift.x + gap.y * drift.y) / pace, 0.f, seconds) : 0;
    const float x = gap.x + drift.x * when, y = gap.y + drift.y * when;
    return {x * x + y * y, when};
}

}  // namespace

void Pilot::think() {
    ++_stepsSincePress;
    const GameLayer* field = GameLayer::getInstance();
    const Player* player = Player::getInstance();
    if (!field || !player || !field->isRunning() || !field->getIsStart()) return letGo();
    if (GameLayer::isDie) return takeRevive();
    if (player->getIsEndControl() || player->getTouchListening()->paused) return letGo();
    // A finger that does not move the plane was claimed by something else.
    if (std::exchange(_movedFrom, {}) == player->getPosition()) return letGo();
    if (_finger) return fly(*player);
    press(visibleSize() / 2.f + glm::clamp(player->getPosition(), {-150, homeY()}, {150, 0}));
}

void Pilot::press(Vec2 point) {
    if (_stepsSincePress < kStepsBetweenPresses) return;
    _stepsSincePress = 0;
    _finger = point;
    director().input().touchDown(kFinger, point);
}

void Pilot::letGo() {
    if (_finger) director().input().touchUp(kFinger, *_finger);
    _finger = _movedFrom = std::nullopt;
    _stepsToNextLook = 0;
    _seen.clear();
}

void Pilot::takeRevive() {
    if (_finger) return letGo();
    // The tutorial's revive is left to whoever follows the tutorial.
    if (_stepsSincePress < kStepsBetweenPresses || !Rig::find<RebornLayer>() || Rig::find("GuideLayer")) return;
    if (const Node* button = Rig::find("btn_left")) press(Rig::centreOf(*button));
}

void Pilot::fly(const Player& player) {
    const Vec2 plane = player.getPosition() * kFightUnits;
    if (--_stepsToNextLook <= 0) {
        _stepsToNextLook = kStepsBetweenLooks;
        look();
        _goal = chooseGoal(plane);
    }
    const Vec2 way = (_goal - plane) / kFightUnits;
    const float length = glm::length(way);
    if (length < 1) return;
    _movedFrom = player.getPosition();
    *_finger += way * std::min(1.f, kStride / length);
    director().input().touchMove(kFinger, *_finger);
}

// From where it was at the last look. A leap is a pooled object in a new life.
Vec2 Pilot::velocityOf(const Node& node) {
    _seen[&node] = node.getPosition();
    const auto before = _seenBefore.find(&node);
    if (before == _seenBefore.end()) return {};
    const Vec2 velocity = (node.getPosition() - before->second) / (kStepsBetweenLooks * kStepSeconds);
    return glm::length(velocity) < 1500 ? velocity : Vec2();
}

void Pilot::look() {
    _seenBefore = std::exchange(_seen, {});
    _threats.clear();
    _targets.clear();
    for (const Bullet* shot : BulletController::_bullets) {
        if (shot->getOwner() != BulletOwner::Enemy) continue;
        const float reach = shot->isLaser() ? LaserBullet::kWidestBeam / 2 : shot->getRadius();
        _threats.push_back({shot->getPosition(), shot->getVector(), reach, shot->isLaser() ? 3.f : 1, shot->isLaser()});
    }
    for (const auto* enemies : {&EnemyController::_normalEnemies, &EnemyController::_lastEnemies}) {
        for (const EnemyBase* enemy : *enemies) {
            _targets.push_back({enemy->getPosition(), velocityOf(*enemy), enemy->getRadius(), 3});
            _threats.push_back(_targets.back());
        }
    }
    for (const Obstacle* obstacle : ObstacleController::_obstacles) {
        _threats.push_back({obstacle->getPosition(), velocityOf(*obstacle), obstacle->getRadius(), 30});
    }
}

// Where it would be if nothing were in the way: at a power-up, or else under the nearest enemy.
Vec2 Pilot::wish(Vec2 plane) const {
    for (const ItemBase* item : ItemController::_items) {
        if (item->getItemId() != ItemKind::PurpleCrystal && item->getPosition().y < homeY() + 300) {
            return item->getPosition();
        }
    }
    std::optional<float> aim;
    for (const Threat& enemy : _targets) {
        const float x = enemy.place.x + enemy.velocity.x * (enemy.place.y - plane.y) / kShotSpeed;
        if (enemy.place.y > plane.y && (!aim || std::abs(x - plane.x) < std::abs(*aim - plane.x))) aim = x;
    }
    return {aim.value_or(0), homeY()};
}

Vec2 Pilot::chooseGoal(Vec2 plane) const {
    const Rect box = Player::flightBox();
    const Vec2 wished = wish(plane);
    Vec2 best = plane;
    float lowestCost = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 place) {
        place = glm::clamp(place, box.origin * kFightUnits, box.end() * kFightUnits);
        float cost = (glm::distance(place, wished) + 0.2f * glm::distance(place, plane)) / 1000;
        if (cost >= lowestCost) return;
        cost += dangerOf(plane, place);
        if (cost < lowestCost) best = place, lowestCost = cost;
    };
    // The likeliest come first: a safe one spares the rest their test.
    for (const Vec2 place : {wished, _goal, plane}) consider(place);
    for (const float y : {homeY(), plane.y, box.origin.y, homeY() + 120}) {
        for (float x = -390; x <= 390; x += 30) consider({x, y});
    }
    return best;
}

// Of flying straight to the destination and waiting there.
float Pilot::dangerOf(Vec2 plane, Vec2 destination) const {
    const float flight = glm::length((destination - plane) / kFightUnits) / kSpeed;
    const Vec2 course = flight > 0 ? (destination - plane) / flight : Vec2();
    float danger = 0;
    for (const Threat& threat : _threats) {
        const Vec2 axes(1, threat.isBeam ? 0 : 1);
        const float reach = threat.reach + kBerth;
        const auto add = [&](Vec2 gap, Vec2 drift, float from, float to) {
            const auto [squared, when] = closestApproach(gap * axes, drift * axes, std::max(to - from, 0.f));
            if (squared >= reach * reach) return;
            danger += threat.weight * 4 * (1 - std::sqrt(squared) / reach) / (0.2f + from + when);
        };
        add(threat.place - plane, threat.velocity - course, 0, flight);
        add(threat.place + threat.velocity * flight - destination, threat.velocity, flight, kForesight);
    }
    return danger;
}
