// Enemy planes. Each is built from a row of the enemy table, and is pooled by EnemyController between its lives.
#pragma once

#include <vector>

#include "battle/AirCraft.h"
#include "data/Params.h"
#include "engine/ui/ProgressBar.h"

class BulletLauncher;

class EnemyBase : public AirCraft {
public:
    // The orbit id of an enemy that falls with an obstacle row, and never fires.
    static constexpr int kNoOrbit = -1;

    bool init(int id);

    void setPosition(engine::Vec2 position) override;
    bool hurt(float damage) override;
    void die() override;
    // One step of the firing cycle: the next launcher, or the rest after the last.
    void shoot(float dt) override;
    void reset() override;

    // The end of the fly-in: from now on it collides and fires.
    virtual void showFinished() { activeEnemy(); }
    void activeEnemy();
    void activeLauncher(float dt);
    void unActiveEnemy();
    void ejectItem(ItemKind kind);
    // Counts the skill missiles that aim at it.
    void addAimedCount() { ++aimedCount; }
    void reduceAimedCount() { --aimedCount; }

    bool getIsLauncherActived() const { return isLauncherActived; }
    void setIsLauncherActived(bool value) { isLauncherActived = value; }
    // For a last enemy these two are its entry style and its formation.
    int getOrbitId() const { return orbitId; }
    void setOrbitId(int id) { orbitId = id; }
    int getOrbitDirection() const { return orbitDirection; }
    void setOrbitDirection(int direction) { orbitDirection = direction; }
    int getEnemyId() const { return enemyId; }
    void setEnemyId(int id) { enemyId = id; }
    int getCurShootId() const { return curShootId; }
    void setCurShootId(int index) { curShootId = index; }
    const _EnemyParam* getEnemyParam() const { return enemyParam; }
    void setEnemyParam(const _EnemyParam* row) { enemyParam = row; }
    float getHpAdd() const { return hpAdd; }
    void setHpAdd(float value) { hpAdd = value; }
    engine::Node* getHpBarBg() const { return hpBarBg; }
    void setHpBarBg(engine::Node* picture) { hpBarBg = picture; }
    engine::ProgressBar* getHpBar() const { return hpBar; }
    void setHpBar(engine::ProgressBar* bar) { hpBar = bar; }
    int getAimedCount() const { return aimedCount; }
    void setAimedCount(int count) { aimedCount = count; }
    bool getIsExist() const { return isExist; }
    void setIsExist(bool value) { isExist = value; }

protected:
    void setModel(engine::Node* body, float scale);
    void addLaunchers(const _EnemyParam& row);
    void fillHp(const _EnemyParam& row);
    // Counts the rest between two cycles of a row, and then goes back to the row's first launcher.
    void rest(float dt, const _EnemyParam& row, int firstLauncher);
    // How long it stays whole after its death, before it falls and its pickups show.
    float deathDelay() const;

    bool isLauncherActived = false;
    int curShootId = 0;
    const _EnemyParam* enemyParam = nullptr;
    float maxHp = 0;
    std::vector<BulletLauncher*> launchers;

private:
    void dropPickups();
    void showHpBar(bool visible);

    int orbitId = 0;
    int orbitDirection = 0;
    int enemyId = 0;
    float hpAdd = 0;
    engine::RefPtr<engine::Node> hpBarBg;  // the bar lies beside the enemy on the layer, so it is held here
    engine::RefPtr<engine::ProgressBar> hpBar;
    int aimedCount = 0;
    bool isExist = false;
    float restTime = 0;
};

// Crosses the field on a flight path or falls down it, and is gone the moment it is destroyed.
class NormalEnemy : public EnemyBase {
public:
    // Sends one straight down the fight layer, at a speed in units a second.
    static EnemyBase* drop(int enemyId, engine::Vec2 from, float speed);

    static NormalEnemy* create(int enemyId) { return engine::make<NormalEnemy>(enemyId); }
    bool init(int id);

    void showFinished() override;
    void die() override;
};

// Holds a slot of a closing wave's formation, and tumbles away when it is destroyed.
class LastEnemy : public EnemyBase {
public:
    static LastEnemy* create(int enemyId) { return engine::make<LastEnemy>(enemyId); }
    bool init(int id);

    void showFinished() override;
    void die() override;
    void fall();
};
