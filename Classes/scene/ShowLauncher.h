// Fires the decorative bullets of one of the hub's planes: its frenzy guns, or a ring of eight.
#pragma once

#include "data/Params.h"
#include "engine/scene/Node.h"

class MainLayer;

class ShowLauncher : public engine::Node {
public:
    // The mode is a plane's id for its guns, and kPlaneCount more for its ring.
    static ShowLauncher* create(MainLayer* hub, engine::Node* model, int mode) {
        return engine::make<ShowLauncher>(hub, model, mode);
    }
    bool init(MainLayer* owner, engine::Node* planeModel, int launchMode);

    int getGroupCount() const { return groupCount; }
    void setGroupCount(int volleys) { groupCount = volleys; }
    float getInterval() const { return interval; }
    void setInterval(float seconds) { interval = seconds; }

    void launch();

private:
    void launching();
    void fireGuns();
    void fireRing();
    engine::Vec2 gunDirection(int gun) const;
    void fire(engine::Vec2 offset, engine::Vec2 direction, float speed, int type);

    int groupCount = 0;  // volleys in a launch
    float interval = 0;
    int mode = 0;
    MainLayer* hub = nullptr;
    engine::Node* model = nullptr;
    const _PlayerLauncherParam* guns = nullptr;  // null for a ring
    int sweepStep = 0;
};
