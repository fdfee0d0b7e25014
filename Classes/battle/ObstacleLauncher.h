// Runs one scripted obstacle wave of a stage, once: a talk, the rows or meteors, and another talk when they have gone.
#pragma once

#include <vector>

#include "data/Params.h"
#include "engine/scene/Node.h"

class ObstacleLauncher : public engine::Node {
public:
    enum class Type { PlanetRows = 0, EnemyRows = 1, Meteors = 2 };
    enum class State { Waiting = 0, Started = 1, TalkBefore = 2, Launching = 3, TalkAfter = 4, AllSent = 5, Ended = 6 };
    enum Talk { kBefore = 0, kAfter = 1 };

    static ObstacleLauncher* create(Type type, const _ObstacleWaveInfo* wave) {
        return engine::make<ObstacleLauncher>(type, wave);
    }
    bool init(Type waveType, const _ObstacleWaveInfo* row);

    void startLaunch();
    void showTalk(Talk which);
    void launch();
    // One row, or one pattern of meteors.
    void launching();
    void update(float dt) override;

    bool isEnd() const { return curState == State::Ended; }
    State getCurState() const { return curState; }
    int getSceneId() const { return sceneId; }
    void setSceneId(int id) { sceneId = id; }
    // The phase slot.
    int getPosId() const { return posId; }
    void setPosId(int slot) { posId = slot; }

private:
    void sendPlanetRow(int gap) const;
    void sendEnemyRow(int gap) const;
    void sendMeteors() const;
    void sendEnemy(float x) const;
    bool isRowOfSmallEnemies() const;
    bool isFieldClear() const;

    State curState = State::Waiting;
    int sceneId = 0;
    int posId = 0;
    const _ObstacleWaveInfo* wave = nullptr;
    int count = 0;
    int launched = 0;
    Type type = Type::PlanetRows;
    std::vector<int> meteorList;  // patterns, in order
};
