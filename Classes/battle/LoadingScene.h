// Loads a battle, one group of resources a frame, and holds the set-up that every object of the battle reads.
#pragma once

#include <string>

#include "data/Codes.h"
#include "data/PlaneManager.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

class LoadingScene : public engine::Layer {
public:
    // The battle set-up. It outlives the battle, and the next one overwrites it.
    static inline int m_curSceneId = 0;
    static inline int m_curPlaneId = 0;
    static inline int m_curPlaneLv = 0;
    static inline GameType _curGameType = GameType::Stage;
    static inline _PlaneSkillLv m_planeSkillLv{};
    static inline bool m_isBuyScoreAdd = false;
    static inline bool m_isBuyBullerMax = false;
    static inline bool _isBuySprint = false;
    static inline std::string _strSceneId;  // the level's name in analytics events

    static bool isExpedition() { return _curGameType == GameType::Expedition; }
    // What every screen does to start a battle: stops the music, clears the death flag and the boosts of the last
    // battle, fills in the set-up and pushes the loading scene.
    static void pushBattle(GameType type, int sceneId, int planeId);

    static engine::Scene* createScene(int sceneId);
    static LoadingScene* create(int sceneId) { return engine::make<LoadingScene>(sceneId); }
    bool init(int sceneId);
    ~LoadingScene() override;

    void update(float dt) override;

    int getSceneId() const { return sceneId; }
    void setSceneId(int id) { sceneId = id; }

    // Kind 1 puts a homing missile into its pool.
    void loadingBullet(int kind);
    void loadingEnemy(int /*enemyId*/) {}
    void loadingPic() {}

private:
    void initBg();
    void initLoadingAnim();
    void loadingMusic();
    void loadingParticle();
    void loadStep();
    void warmUpShaders();
    void onEnter() override;
    void endWarmUp();
    void gotoNextScene();
    void runNextScene();

    int sceneId = 0;
    int step = 0;
    engine::Label* percentLabel = nullptr;
};
