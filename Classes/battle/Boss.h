// A boss: a last enemy with a second phase, which moves toward the player's side between its bursts.
#pragma once

#include "battle/EnemyBase.h"

class Boss : public LastEnemy {
public:
    static constexpr ActionTag MOVE_ACT_TAG = ActionTag::BossMove;

    enum class PosType { None = -1, OverPlayer = 0, PlayerLeft = 1, PlayerRight = 2, Outside = 3 };

    static engine::Node* createModel(const _EnemyParam& row);
    static Boss* create(int enemyId) { return engine::make<Boss>(enemyId); }
    bool init(int id);

    bool hurt(float damage) override;
    // Ends the first phase, or the boss.
    void die() override;
    void shoot(float dt) override;
    void reset() override;
    void showFinished() override;

    void doAIMove();
    void doMoveLogic();
    void stopAIMove();
    PosType checkPosType() const;

    // The second phase's row.
    const _EnemyParam* getEnemyParamEx() const { return enemyParamEx; }
    void setEnemyParamEx(const _EnemyParam* row) { enemyParamEx = row; }

private:
    int firstLauncher() const { return phase == 0 ? 0 : enemyParam->launcherCount; }
    void changePhase();
    void breakUp();

    const _EnemyParam* enemyParamEx = nullptr;
    int phase = 0;
    bool isMoving = false;
    PosType posType = PosType::None;  // which the present movement answers
};
