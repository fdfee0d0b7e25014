// The battlefield: the backdrop, the plane, the fight layer, the wave director and the two skills.
// Its origin is the centre of the screen.
#pragma once

#include <array>

#include "battle/BattleCodes.h"
#include "data/Params.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Skeleton;
class Sprite;
}  // namespace engine

class BgLayer;
class HudLayer;
class ObstacleLauncher;
class Player;

class GameLayer : public engine::Layer {
public:
    // The plane is dead and waits for the revive answer.
    static inline bool isDie = false;

    // Null outside a battle.
    static GameLayer* getInstance() { return instance; }
    static GameLayer* create() { return engine::make<GameLayer>(); }
    GameLayer();
    bool init();
    ~GameLayer() override;

    // Starts play.
    void schedulePlayer();
    void update(float dt) override;
    void removeEntity();
    void removeBulletAndEnmeys();

    // The fight layer slides sideways, so a place of the plane's is another in that layer.
    engine::Vec2 toFightSpace(engine::Vec2 fromScreenCentre) const;

    // ---- The backdrop
    void updateBg(float delta);
    void shakeBg();

    // ---- The wave director
    void gameMaster(float dt);
    void initObstacleLaucher();
    bool isObstacleLchEnd(int slot) const;
    void createObstacle(ObstacleKind kind);

    // ---- Skills, announcements and the ends of a battle
    void doSkillProtect();
    void doSkillKill();
    void doSkillKillEnd();
    void showTextEffect(TextEffectId id);
    void doRelive(ReliveChoice choice);
    void playFlyOutAnim();
    void createExplosionCB(engine::Vec2 point);
    void createBigExplosionCB(engine::Vec2 point);
    void doMissleFlyEnd(engine::Node* node) { node->setVisible(false); }

    bool getIsStart() const { return isStart; }
    void setIsStart(bool value) { isStart = value; }
    const _SceneInfo* getSceneInfo() const { return sceneInfo; }
    void setSceneInfo(const _SceneInfo* row) { sceneInfo = row; }
    bool getIsKillUsing() const { return isKillUsing; }
    void setIsKillUsing(bool value) { isKillUsing = value; }
    HudLayer* getHudLayer() const { return hudLayer; }
    void setHudLayer(HudLayer* layer) { hudLayer = layer; }
    float getSprintDur() const { return sprintDur; }
    void setSprintDur(float seconds) { sprintDur = seconds; }
    float getcurDist() const { return curDist; }
    void setcurDist(float distance) { curDist = distance; }
    engine::Node* getFightLayer() const { return fightLayer; }
    void setFightLayer(engine::Node* layer) { fightLayer = layer; }
    int getCurNormalWave() const { return curNormalWave; }

    // The drawing order of its children, above the backdrop's pictures.
    enum Depth { kPlaneZ = 3, kFightZ = 5, kTileZ = 10, kStrikeZ = 11, kStrikingPlaneZ = 12, kTextZ = 13 };

private:
    void initBackdrop();
    bool initPlayer();
    void initFightLayer();
    void flyPlayerIn();

    void directStage(float dt);
    bool runObstacleWave(PhaseSlot slot);
    void sendNormalWave();
    void sendClosingWave();
    void sendBossWave();
    void showLastWaveGuideA();
    void showLastWaveGuideB();
    void startBossScroll() { isBossScroll = true; }
    void runEndPhase(float dt);
    void removePlayer();

    void directExpedition(float dt);
    void sendExpeditionWave();
    void runMeteorBursts(float dt);

    bool spendCharge(SkillButtonId skill);
    void darkenField();
    engine::Node* addBlast(std::string_view particles);
    void playKillBlast();
    void playKillAfterBlast();
    void endKillSkill();
    void showMilestone();
    static int milestoneAt(float distance) { return 500 * static_cast<int>(distance / 500); }

    static inline GameLayer* instance = nullptr;

    bool isStart = false;
    const _SceneInfo* sceneInfo = nullptr;
    HudLayer* hudLayer = nullptr;
    engine::Node* fightLayer = nullptr;
    Player* player = nullptr;  // null once it has flown out
    float sprintDur = 0;       // seconds left
    float curDist = 0;

    float scrollPos = 0;
    float scrollSpeed = -150;  // units a second
    bool isBossScroll = false;
    std::array<engine::Sprite*, 3> bgLayers{};
    BgLayer* bgTileLayer = nullptr;

    const _WaveInfo* norWaves = nullptr;
    const _WaveInfo* lastWaves = nullptr;
    int curNormalWave = 0;
    int curLastWave = 0;
    float winTime = 0;
    std::array<ObstacleLauncher*, kPhaseSlotCount> obstacleLaunchers{};

    float nextWaveTime = 0;
    int burstLeft = 0;
    float burstTime = 0;
    float lastObstacleDist = 0;
    float lastBurstDist = 0;
    float lastMilestoneDist = 0;

    // Each node is made on first use.
    bool isKillUsing = false;
    engine::Node* killMask = nullptr;
    engine::Node* killCharge = nullptr;
    std::array<engine::Skeleton*, 7> textEffects{};
    engine::Label* distLabel = nullptr;
    engine::Node* distUnit = nullptr;
};
