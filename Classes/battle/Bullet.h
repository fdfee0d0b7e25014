// The shots that fly straight, and the laser. BulletController makes and recycles them; the pass moves them.
#pragma once

#include "battle/GameEntity.h"
#include "data/Params.h"
#include "engine/scene/Sprite.h"

// By itself, an enemy's bullet.
class Bullet : public GameEntity {
public:
    static bool isLaserRow(int bulletId) { return bulletId == 14 || bulletId == 15; }
    static Bullet* create(int bulletId) { return engine::make<Bullet>(bulletId); }
    bool init(int id);

    virtual void reset();
    // From the bullet's row and the battle set-up.
    float updateDamage();
    // One step under its acceleration. It stops braking rather than crawl or turn back.
    void fly(float dt);

    bool isLaser() const { return isLaserRow(bulletId); }
    float getDamage() const { return damage; }
    void setDamage(float value) { damage = value; }
    BulletOwner getOwner() const { return owner; }
    void setOwner(BulletOwner value) { owner = value; }
    int getBulletId() const { return bulletId; }
    void setBulletId(int id) { bulletId = id; }
    engine::Vec2 getAccel() const { return accel; }
    void setAccel(engine::Vec2 value) { accel = value; }
    // The velocity, in units a second.
    engine::Vec2 getVector() const { return vector; }
    void setVector(engine::Vec2 value) { vector = value; }
    float getAttAdd() const { return attAdd; }
    void setAttAdd(float value) { attAdd = value; }
    const _BulletParam* getBulletParam() const { return bulletParam; }
    void setBulletParam(const _BulletParam* row) { bulletParam = row; }

protected:
    // False if there is no such frame.
    bool initFromRow(int id, std::string_view frame, EntityType kind);

    float damage = 0;
    BulletOwner owner = BulletOwner::Enemy;
    int bulletId = 0;
    engine::Vec2 accel{};
    engine::Vec2 vector{};
    float attAdd = 0;
    const _BulletParam* bulletParam = nullptr;
};

class PlayerBullet : public Bullet {
public:
    // Guns and pictures count the player's bullets by a number, which is this much below the row.
    static constexpr int kRowOfNumberZero = 8;

    static PlayerBullet* create(int bulletId) { return engine::make<PlayerBullet>(bulletId); }
    bool init(int id);
};

// Hangs from where it was fired: first a warning line, then a beam down the whole screen. It erases itself.
class LaserBullet : public Bullet {
public:
    static constexpr float kWidestBeam = 54;

    static LaserBullet* create(int bulletId) { return engine::make<LaserBullet>(bulletId); }
    bool init(int id);

    void reset() override;
    void updateAnim();
    // Whether the beam touches the square of that half side.
    bool isCollided(engine::Vec2 point, float half) const;

private:
    int frameCounter = 0;
};
