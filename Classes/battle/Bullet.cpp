/*
 * Sets up straight-flying bullets and the laser from their parameter rows, and advances them.
 * Damage is the row's value raised by a bonus from the battle set-up, worked out when a bullet is
 * made and again at reset(), so that a recycled one follows the current scene and levels. fly()
 * moves a bullet by its velocity and acceleration, while the laser steps through a table of
 * pictures, and the same counter settles how wide its beam is for collisions.
 */
#include "battle/Bullet.h"

#include <fmt/format.h>

#include "GameControllers.h"
#include "battle/LoadingScene.h"
#include "data/ParamManager.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kFirstPlayerRow = 16;
constexpr int kLastRow = 35;
constexpr float kSlowestBrakedSpeed = 120;

// The laser's picture at each tenth of a second, and each picture's width. Pictures 6 and 7 only warn.
constexpr std::array kLaserFrames{6, 7, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7, 1, 2, 3, 4, 5, 4, 5, 4, 5, 4, 5};
// Indexed by picture number, so entry 0 is a filler. A width of 0 means no collision: the first
// twelve pictures warn for 1.2 s, then the beam opens 8 wide.
constexpr std::array<float, 8> kBeamWidths{0, 8, 16, 22, 36, LaserBullet::kWidestBeam, 0, 0};
constexpr float kBeamPictureHeight = 262;

std::string laserPicture(int frame) {
    return fmt::format("bullet_14_{}.png", frame);
}

float attackBonus(int bulletId) {
    if (bulletId < kFirstPlayerRow) return ParamManager::getSceneInfo(LoadingScene::m_curSceneId)->enemyAttackAdd;
    if (ParamManager::isWingManBullet(bulletId)) {
        const int level = LoadingScene::m_planeSkillLv[kSkillWingPlane];
        return level >= 4 ? 1 : level >= 2 ? 0.5f : 0;
    }
    return ParamManager::getPlayerPlaneInfo(LoadingScene::m_curPlaneId)->attackGrowth * LoadingScene::m_curPlaneLv;
}

}  // namespace

bool Bullet::initFromRow(int id, std::string_view frame, EntityType kind) {
    const Picture picture = findPicture(frame);
    bulletId = id;
    bulletParam = ParamManager::getBulletParam(id);
    model = addChild(Sprite::create(picture));
    radius = bulletParam->radius;
    type = kind;
    owner = kind == EntityType::EnemyBullet ? BulletOwner::Enemy : BulletOwner::Player;
    updateDamage();
    return static_cast<bool>(picture);
}

bool Bullet::init(int id) {
    if (!initFromRow(id, fmt::format("bullet_{}.png", id), EntityType::EnemyBullet)) return false;
    if (id >= 11 && id <= 13) model->run(forever(rotateBy(0.5f, 360)));
    if (id == 2) model->run(forever(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1))));
    return true;
}

void Bullet::reset() {
    setRotation(0);
    accel = vector = {};
    updateDamage();
}

float Bullet::updateDamage() {
    // Rows past the last keep the damage they were given, and no bonus is looked up for them.
    if (bulletId > kLastRow) return damage;
    attAdd = attackBonus(bulletId);
    return damage = bulletParam->damage * (1 + attAdd);
}

void Bullet::fly(float dt) {
    const Vec2 before = vector, next = before + accel * dt;
    const Vec2 push = accel * before, kept = next * before;
    // Taken axis by axis, a negative product means braking. At (0, -200) with an acceleration of
    // (0, 100), 0.1 s gives -190 and a move of -19.5; from -125 the next value would be -115,
    // slower than 120, so -125 is kept.
    if (push.x < 0 || push.y < 0) {
        const bool fastEnough = glm::dot(next, next) >= kSlowestBrakedSpeed * kSlowestBrakedSpeed;
        if (kept.x >= 0 && kept.y >= 0 && fastEnough) vector = next;
    } else if (push.x > 0 || push.y > 0) {
        vector = next;
    }
    setPosition(getPosition() + (before + vector) / 2.f * dt);
}

bool PlayerBullet::init(int id) {
    initFromRow(id, fmt::format("player_bullet_{}.png", id - kRowOfNumberZero), EntityType::PlayerBullet);
    return true;
}

bool LaserBullet::init(int id) {
    if (!initFromRow(id, laserPicture(kLaserFrames[0]), EntityType::EnemyBullet)) return false;
    model->setAnchorPoint({0.5f, 1});
    every(0.1f, [this](float) { updateAnim(); });
    return true;
}

void LaserBullet::reset() {
    Bullet::reset();
    frameCounter = 0;
}

void LaserBullet::updateAnim() {
    if (++frameCounter == std::ssize(kLaserFrames)) {
        // Returns at once, because the counter is now past the table's end.
        return BulletController::erase(indexIn(BulletController::_bullets, this));
    }
    const int frame = kLaserFrames[frameCounter];
    static_cast<Sprite*>(model)->setPicture(laserPicture(frame));
    model->setScaleY(kBeamWidths[frame] > 0 ? visibleSize().y / kBeamPictureHeight : 1);
}

bool LaserBullet::isCollided(Vec2 point, float half) const {
    if (frameCounter >= std::ssize(kLaserFrames)) return false;
    const Vec2 size(kBeamWidths[kLaserFrames[frameCounter]], visibleSize().y);
    const Rect beam{getPosition() - Vec2(size.x / 2, size.y), size};
    // The width has to be tested as well, since a warning line still has a position and a height.
    return size.x > 0 && beam.overlaps({point - half, Vec2(2 * half)});
}
