// One fire pattern of an enemy, whose child it is. A launch is a burst of volleys.
#pragma once

#include "data/Params.h"
#include "engine/scene/Node.h"

class BulletLauncher : public engine::Node {
public:
    static BulletLauncher* create(int launcherId, int bulletId) {
        return engine::make<BulletLauncher>(launcherId, bulletId);
    }
    bool init(int patternId, int bulletRow);

    void launch();
    // One volley.
    void launching();
    // False before the first launch.
    bool isLaunchEnd() const { return shotCount == launcherParam->shots; }

private:
    enum class Pattern;

    void fireVolley() const;
    // The course scales the row's speed and acceleration.
    void fire(engine::Vec2 offset, engine::Vec2 course, float rotation) const;
    // The angle is in degrees from straight down, positive toward +x.
    void fireAt(engine::Vec2 offset, float angle) const;
    void fireFan(std::initializer_list<engine::Vec2> offsets, float firstAngle, float angleStep, int count) const;
    void fireSlantedPair(float slope, float angle) const;
    void fireAtPlayer() const;
    void sway();

    int shotCount = 0;
    Pattern launcherId{};
    int bulletId = 0;
    const _LauncherInfo* launcherParam = nullptr;
};
