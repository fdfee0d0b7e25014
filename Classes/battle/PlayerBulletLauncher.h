// The weapons of the player's side. A launch is one volley, or a timed series of them.
#pragma once

#include "data/Params.h"
#include "engine/scene/Node.h"

class WeaponRunner : public engine::Node {
public:
    // A series starts one interval from now, and takes the place of one that is still running.
    void launch();
    // One volley.
    virtual void launching() = 0;

    int getGroupCount() const { return groupCount; }
    void setGroupCount(int volleys) { groupCount = volleys; }
    float getInterval() const { return interval; }
    void setInterval(float seconds) { interval = seconds; }

private:
    int groupCount = 1;
    float interval = 0;
};

// A weapon of the plane itself. Its id is a gun layout's, or one of those below.
class PlayerBulletLauncher : public WeaponRunner {
public:
    static constexpr int kFirstBurstId = 101;    // one a plane
    static constexpr int kFirstMissileId = 201;  // two a plane: an even id fires twice as many
    static constexpr int kStrikeId = 999;

    static PlayerBulletLauncher* create(int id) { return engine::make<PlayerBulletLauncher>(id); }
    bool init(int runnerId);

    void launching() override;

private:
    void fireGuns(engine::Vec2 plane);
    void fireBurst(engine::Vec2 plane) const;
    void fireMissiles(engine::Vec2 plane) const;
    static void fireStrikeMissiles(engine::Vec2 plane);

    int id = 0;
    int sweepStep = 0;
    const _PlayerLauncherParam* layout = nullptr;
};

// The one gun of a wing plane, whose child it is.
class WMBulletLauncher : public WeaponRunner {
public:
    static WMBulletLauncher* create(int layoutId, int gunIndex) {
        return engine::make<WMBulletLauncher>(layoutId, gunIndex);
    }
    bool init(int layoutId, int gun);

    void launching() override;

private:
    int gunIndex = 0;
    const _PlayerLauncherParam* layout = nullptr;
};
