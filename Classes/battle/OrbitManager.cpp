/*
 * Works out where enemies start, how they are turned and how they move. Normal enemies are placed
 * once on a curve, and updateOrbit then turns them by its slope at their x and pushes them
 * forward. Last enemies get a start above the screen and one chain of actions that takes them to
 * their slot. The methods keep no state of their own, so progress lives in the enemies.
 */
#include "battle/OrbitManager.h"

#include <cmath>

#include "data/ParamManager.h"
#include "engine/Engine.h"

using namespace engine;

// clang-format off
constexpr std::array<std::array<Vec2, 6>, kFormationCount> g_arrLastPlaneFormation{{
    {{{-180, 240}, { 180, 240}}},
    {{{-180, 360}, { 180, 120}, { 180, 360}, {-180, 120}}},
    {{{   0, 440}, {-240, 200}, { 240, 200}}},
    {{{   0, 120}, {-240, 360}, { 240, 360}}},
    {{{-240, 300}, {   0, 300}, { 240, 300}}},
    {{{   0, 180}, {-300, 300}, { 300, 300}}},
    {{{   0, 340}, {-300, 220}, { 300, 220}}},
    {{{-240, 360}, {   0, 240}, { 240, 120}}},
    {{{   0, 360}, {-240, 180}, { 240, 180}, {   0, 180}}},
    {{{   0, 180}, {-240, 360}, { 240, 360}, {   0, 360}}},
    {{{-120, 200}, { 120, 200}, { 240, 440}, {-240, 440}}},
    {{{-300, 280}, {-120, 280}, { 120, 280}, { 300, 280}}},
    {{{-280, 300}, {   0, 160}, { 280, 300}, {   0, 440}}},
    {{{-300, 300}, {-150, 300}, {   0, 300}, { 150, 300}, { 300, 300}}},
    {{{-180, 180}, {   0, 180}, { 180, 180}, {-300, 360}, { 300, 360}}},
    {{{   0, 120}, {-300, 300}, {-150, 300}, { 150, 300}, { 300, 300}}},
    {{{-300, 440}, {   0, 260}, { 300,  80}, {-300,  80}, { 300, 440}}},
    {{{-120,   0}, { 120,   0}, { 180, 360}, { 300, 360}, {-300, 360}, {-180, 360}}},
    {{{-240, 240}, { -80, 240}, {  80, 240}, { 240, 240}, {-300, 440}, { 300, 440}}},
    {{{-300, 180}, {-120,   0}, { 120,   0}, { 300, 180}, { 120, 360}, {-120, 360}}},
}};

// Formation 1 has four slots but counts 2, as its first two already span x from -180 to 180 and
// reach down to 120. The header's extern declarations give these constexpr tables external
// linkage, so its include is needed here.
constexpr std::array<int, kFormationCount> g_arrLastPlaneFormationSize{
    2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6};
// clang-format on

namespace {

// y = amplitude x sin(frequency x + phase) + level, in radians. Enemies follow the slope, not y itself.
struct Curve {
    float amplitude;
    float frequency;
    double phase;
    float level;
    // The slope where the cosine is 1, about amplitude x frequency: 480 x 0.0031415925 =
    // 1.5079644. It is stored and not derived, so a change to either has to be carried over.
    float steepestSlope;

    float angleAt(float x) const { return static_cast<float>(frequency * x + phase); }
};

// How a last enemy starts its flight, and by how much it turns on the way.
struct EntryStyle {
    float scale;
    float pitch;
    // Its x takes back the pitch, 40 - 40 = 0, so that the enemy arrives level; the 360 is one
    // whole turn.
    Vec3 turn;
};

// clang-format off
constexpr std::array<Curve, 11> kCurves{{
    // amplitude   frequency  phase level  steepest slope
    {  480, 0.0021816615f,   180,  480,  1.0461503f},
    {  480, 0.0021816615f,   200,  480,  1.0461503f},
    {  480, 0.0021816615f,    95,    0,  1.0461503f},
    {  480, 0.0021816615f,  90.3,    0,  1.0461503f},
    {  480, 0.0031415925f,  83.3,    0,  1.5079644f},
    {  480, 0.0031415925f,   300,  480,  1.5079644f},
    { -480,  0.004027683f,   -72,    0, -1.9320794f},
    {  480,  0.004027683f,   -72,    0,  1.9320794f},
    {    0,             0,     0,  360,           0},
    {    0,             0,     0,  240,           0},
    {    0,             0,     0,  120,           0},
}};

enum { kDiving, kClimbing, kFromLeft, kFromRight, kStraight };
constexpr std::array<EntryStyle, 5> kEntryStyles{{
    // scale pitch  turn
    { 1.6f,   40, {-40,  360, 0}},
    { 0.4f,  -40, { 40, -360, 0}},
    {    1,    0, {  0, -360, 0}},
    {    1,    0, {  0,  360, 0}},
    {    1,    0, {  0,    0, 0}},
}};
// clang-format on

constexpr float kQueueSpacing = 120;
constexpr float kFlightSeconds = 1.5f;
constexpr float kBossWarningSeconds = 3;

}  // namespace

Vec2 OrbitManager::getPositionByX(int orbitId, float x) {
    if (orbitId < 0 || orbitId >= std::ssize(kCurves)) return {x, 0};
    const Curve& curve = kCurves[orbitId];
    return {x, curve.amplitude * std::sin(curve.angleAt(x)) + curve.level};
}

// The derivative of the curve, a slope and not an angle. The orbit has to be 0 to 10, as it
// indexes the table directly.
float OrbitManager::getTangentByX(int orbitId, float x) {
    return kCurves[orbitId].steepestSlope * std::cos(kCurves[orbitId].angleAt(x));
}

float OrbitManager::getNormalPlaneAngle(int orbitId, int direction, float x) {
    // On a level curve this is -90 from the left and 90 from the right. A slope of 1 gives -90 -
    // 45 = -135 from the left: the nose points down and to the left, so flying backwards leads up
    // and to the right.
    return (direction == 0 ? -90 : 90) - glm::degrees(std::atan(getTangentByX(orbitId, x)));
}

void OrbitManager::initNormalPlaneOrbit(int orbitId, int direction, int index, EnemyBase* enemy) {
    const float x = (direction == 0 ? -1 : 1) * (visibleSize().x / 2 + kQueueSpacing * index);
    enemy->setPosition(getPositionByX(orbitId, x));
    enemy->setRotation(getNormalPlaneAngle(orbitId, direction, x));
}

void OrbitManager::initNormalPlaneOrbit(int orbitId, int direction, std::initializer_list<EnemyBase*> wave) {
    for (int index = 0; EnemyBase * enemy : wave) initNormalPlaneOrbit(orbitId, direction, index++, enemy);
}

void OrbitManager::initLastPlaneOrbit(int entryStyle, int formationId, int index, EnemyBase* enemy) {
    const auto& slots = g_arrLastPlaneFormation[formationId];
    const Vec3 bounds = getMaxXMinXMinY(g_arrLastPlaneFormationSize[formationId], slots.data());
    const EntryStyle& style = kEntryStyles[entryStyle >= 0 && entryStyle < kStraight ? entryStyle : kStraight];
    const Vec2 slot = slots[index];

    // The lowest counted slot starts at the screen's top edge and the others keep their distances:
    // in formation 2 the lowest y is 200, so the slot at 440 starts 240 above the edge.
    Vec2 start(slot.x, visibleSize().y / 2 + slot.y - bounds.z);
    const bool fromSide = entryStyle == kFromLeft || entryStyle == kFromRight;
    // Shifts the formation so that its rightmost counted slot starts at x 0 when it comes from the
    // left, and its leftmost when it comes from the right.
    if (fromSide) start.x -= entryStyle == kFromLeft ? bounds.y : bounds.x;
    enemy->setPosition(start);
    enemy->setScale(style.scale);
    enemy->setRotation3D({style.pitch, 0, fromSide ? rotationOf(start) : 0});

    const Action flight = sequence(together(backOut(moveTo(kFlightSeconds, slot)), backOut(scaleTo(kFlightSeconds, 1)),
                                            sineOut(rotateBy(kFlightSeconds, style.turn))),
                                   call([enemy] { enemy->showFinished(); }));
    const bool isBoss = ParamManager::isBossId(enemy->getEnemyId());
    enemy->setVisible(!isBoss);
    // A boss stays hidden for 3 seconds and then flies for 1.5, so its showFinished comes after
    // 4.5.
    enemy->run(isBoss ? sequence(delay(kBossWarningSeconds), show(), flight) : flight);
}

void OrbitManager::initLastPlaneOrbit(int entryStyle, int formationId, std::initializer_list<EnemyBase*> wave) {
    for (int index = 0; EnemyBase * enemy : wave) initLastPlaneOrbit(entryStyle, formationId, index++, enemy);
}

void OrbitManager::updateOrbit(int orbitId, int direction, GameEntity* node, float dt, bool turn, bool bank, bool move,
                               float speed) {
    if (orbitId == EnemyBase::kNoOrbit) return;
    const float heading = getNormalPlaneAngle(orbitId, direction, node->getPosition().x);
    // Has to come before the turn: it banks by the change from the old rotation, which would be 0
    // afterwards. Going from -90 to -95 adds 5 to y.
    if (bank) node->setRotation3D(node->getRotation3D() - Vec3(0, heading - node->getRotation(), 0));
    if (turn) node->setRotation(heading);
    if (move) node->forward(speed * dt);
}

Vec3 OrbitManager::getMaxXMinXMinY(int count, const Vec2* points) {
    // The first point seeds the bounds, so count has to be at least 1.
    Vec3 bounds(points[0].x, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) {
        bounds = {std::min(bounds.x, points[i].x), std::max(bounds.y, points[i].x), std::min(bounds.z, points[i].y)};
    }
    return bounds;
}
