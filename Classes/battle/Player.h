// The player's plane: its controls, its weapons and wing planes, and what hits and pickups do to it.
// Its place is in the battlefield's space, from the centre of the screen.
#pragma once

#include <array>
#include <vector>

#include "battle/AirCraft.h"
#include "data/Params.h"
#include "engine/render/Picture.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

class GameLayer;
class PlayerBulletLauncher;
class Wingman;

class Player : public AirCraft {
public:
    static constexpr int kMaxFireLv = 5;
    // What a super revive turns it into.
    static constexpr int kSuperPlaneId = 3;
    static constexpr int kSuperPlaneLv = 20;

    // Null outside a battle, and once the plane has flown out.
    static Player* getInstance() { return s_pInstance; }
    static Player* create() { return engine::make<Player>(); }
    Player();
    bool init();
    ~Player() override;

    // ---- Flight
    void setPosition(engine::Vec2 position) override;
    void update(float dt) override;
    // Where the plane is for the objects of the fight layer.
    engine::Vec2 getFightPosition() const;
    // The box that a drag keeps it in.
    static engine::Rect flightBox();

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch&) {}
    void singleClickEvent() {}
    void doubleClickEvent();
    void resetClickedData();
    // True when the sideways movement started a barrel roll.
    bool startAccAnim(float dx);
    void stopAccAnim();
    void setTargetAngle(float degrees) { targetAngle = degrees; }

    // ---- Weapons
    void initLauncher();
    // Wing planes that are already there keep their guns, unless forced or for another plane.
    void updateWingman(bool force, int forPlaneId, int wingLevel);
    void start();
    void stop() { stopAllTimers(); }
    void updateInfo();
    void shoot(float dt) override;
    void shootMad(float dt);
    void shootMissile();
    void shootSkill();
    void shootWingman();
    void shootKillSkill();
    void pauseShoot(float seconds);

    // ---- State
    bool hurt(float damage) override;
    void die() override;
    void doRelive(ReliveChoice choice);
    void doGetItem(ItemKind kind);
    void addCrystal(int count);
    void startProtect();
    void endProtect();
    void endHurtProtect() { isHurtProtect = false; }
    void startSprint();
    void stopSprint();

    // ---- Looks
    void playFlyIntoAnim();
    // Loads the pictures of a plane's frenzy flame.
    static std::vector<engine::Picture> flameFrames(int id);
    void updateMadAnim();
    void playMadAnim();
    void playEndMadAnim();
    void playProtectAnim();
    void stopProtectAnim();
    void playSprintAnim();
    void stopSprintAnim();
    void playAnimHpView(float from, float to);
    static void hideWarningLayer(engine::Node* layer) { layer->setVisible(false); }

    engine::Node* getTrail() const { return trail; }
    void setTrail(engine::Node* node) { trail = node; }
    engine::Node* getEmissionPart() const { return emissionPart; }
    void setEmissionPart(engine::Node* particles) { emissionPart = particles; }
    bool getIsProtect() const { return isProtect; }
    void setIsProtect(bool value) { isProtect = value; }
    bool getIsSprint() const { return isSprint; }
    void setIsSprint(bool value) { isSprint = value; }
    bool getIsEndControl() const { return isEndControl; }
    void setIsEndControl(bool value) { isEndControl = value; }
    int getCurFireLv() const { return curFireLv; }
    void setCurFireLv(int level) { curFireLv = level; }
    int getCurPlaneLv() const { return curPlaneLv; }
    void setCurPlaneLv(int level) { curPlaneLv = level; }
    int getPlaneId() const { return planeId; }
    void setPlaneId(int id) { planeId = id; }
    bool getEnableShoot() const { return enableShoot; }
    void setEnableShoot(bool value) { enableShoot = value; }

private:
    enum class Roll { None = 0, Right = 1, Left = 2 };

    static constexpr float s_rollSpeed = 1.5f;
    static constexpr float s_returnSpeed = 10;
    static constexpr float s_maxRoll = 45;
    static constexpr float s_rollReturnThreshold = 1.02f;
    static inline Player* s_pInstance = nullptr;

    GameLayer& battlefield() const;
    void takePlaneRow();
    bool loadModel(float scale, int z, float transformSeconds);
    void fillHp();
    float rollFreedom() const;
    engine::Vec2 wingSlot(int index) const;
    void buildRunners(int burstVolleys);
    void becomeSuperPlane();
    void startFrenzy();
    void showHit();
    void transform(const engine::Action& clip);

    engine::Node* trail = nullptr;  // these two lie beside the plane on the battlefield
    engine::Node* emissionPart = nullptr;
    bool isProtect = false;
    bool isSprint = false;
    bool isEndControl = false;
    int curFireLv = kMaxFireLv;
    int curPlaneLv = 0;
    int planeId = 0;
    bool enableShoot = true;
    bool isHurtProtect = false;
    Roll rollState = Roll::None;
    float targetAngle = 0;
    engine::Vec2 trailOffset{};
    float crystalCharge = 0;
    float frenzyTime = 0;  // seconds left
    engine::Skeleton* shieldEffect = nullptr;
    float maxHp = 0;
    std::vector<Wingman*> wingmen;  // children of the battlefield
    std::array<PlayerBulletLauncher*, kMaxFireLv + 1> gunRunners{};
    PlayerBulletLauncher* frenzyRunner = nullptr;
    PlayerBulletLauncher* burstRunner = nullptr;
    PlayerBulletLauncher* missileRunner = nullptr;
    PlayerBulletLauncher* strikeRunner = nullptr;
    const _PlayerPlaneInfo* planeRow = nullptr;
    engine::Action transformClip;
    engine::Action transformBackClip;
    bool tapPending = false;
    engine::Sprite* flame = nullptr;
    engine::Action flameAnimation;
};
