// The root layer of the battle scene: it owns the battlefield, draws the display over it and opens the popups.
#pragma once

#include "battle/BattleCodes.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ProgressBar;
class Skeleton;
}  // namespace engine

class GameLayer;
class GameMenuItemSprite;

class HudLayer : public engine::Layer {
public:
    static constexpr int kPopupZ = 100;

    static engine::Scene* createScene();
    // Null outside a battle.
    static HudLayer* getInstance() { return instance; }
    static HudLayer* create() { return engine::make<HudLayer>(); }
    HudLayer();
    bool init();
    ~HudLayer() override;

    // ---- The display
    void increaseScore(int delta) { setScoreLblValue(score + delta); }
    void setScoreLblValue(int value);
    void showFullAnim();
    void showBloodAnim();
    void stopBloodAnim();
    // Shows the charges and enables the button of a skill that is not running. The mode has no effect.
    void updateSkillBtn(int mode, SkillButtonId which);
    // Points at an empty skill's button, once a battle.
    void showSupplyTips(SkillButtonId which);
    void setBossHpBarVisable(bool visible);
    void setBossHpBar(int phase, float percent);

    // ---- Popups and the end of the battle. What is added after a pause runs.
    void pauseGame();
    void resumeGame();
    void menuPauseCallback();
    void showGuideLayer(int step);
    void showGameRelive();
    void showGameReliveCB(ReliveChoice choice);
    void ShowGameWin();
    void ShowGameOver();

    // ---- Pack offers
    void initVipBtn();
    void updateVip();
    // The offer for a skill that has no charge left. With `check` it does nothing.
    void showPurchaseLayer(SkillButtonId type, bool check);
    // The point of an animation's own space that lies at an offset from its visual centre.
    static engine::Vec2 getTrueAniNamePos(const engine::Node* animation, engine::Vec2 offset);

    GameMenuItemSprite* getMenuProtect() const { return menuProtect; }
    void setMenuProtect(GameMenuItemSprite* button) { menuProtect = button; }
    GameMenuItemSprite* getMenuKill() const { return menuKill; }
    void setMenuKill(GameMenuItemSprite* button) { menuKill = button; }
    engine::Label* getLblProtect() const { return lblProtect; }
    void setLblProtect(engine::Label* label) { lblProtect = label; }
    engine::Label* getLblKill() const { return lblKill; }
    void setLblKill(engine::Label* label) { lblKill = label; }
    engine::ProgressBar* getHPView() const { return hpView; }
    void setHPView(engine::ProgressBar* bar) { hpView = bar; }
    engine::ProgressBar* getCrystalView() const { return crystalView; }
    void setCrystalView(engine::ProgressBar* bar) { crystalView = bar; }
    // In expedition mode, the distance.
    int getScore() const { return score; }
    void setScore(int value) { score = value; }
    engine::Label* getScoreLabel() const { return scoreLabel; }
    void setScoreLabel(engine::Label* label) { scoreLabel = label; }
    GameLayer* getGameLayer() const { return gameLayer; }
    void setGameLayer(GameLayer* layer) { gameLayer = layer; }
    engine::ProgressBar* getFirstBossHpBar() const { return firstBossHpBar; }
    void setFirstBossHpBar(engine::ProgressBar* bar) { firstBossHpBar = bar; }
    engine::ProgressBar* getSecBossHpBar() const { return secBossHpBar; }
    void setSecBossHpBar(engine::ProgressBar* bar) { secBossHpBar = bar; }
    engine::Node* getBossHpBg() const { return bossHpBg; }
    void setBossHpBg(engine::Node* picture) { bossHpBg = picture; }

private:
    bool initBattlefield();
    void initBars();
    void initScore();
    void initButtons();
    void initBossBar();
    void initBloodFrame();
    void openCountDown();

    bool onPackButtonTouchBegan(const engine::Touch& touch);
    void showVip();
    void onVipCancel();
    void onVipConfirm();
    void openVipPackOffer();
    void offerPack(const char* itemId, const char* fromTag);

    static inline HudLayer* instance = nullptr;

    GameMenuItemSprite* menuProtect = nullptr;
    GameMenuItemSprite* menuKill = nullptr;
    engine::Label* lblProtect = nullptr;
    engine::Label* lblKill = nullptr;
    engine::ProgressBar* hpView = nullptr;
    engine::ProgressBar* crystalView = nullptr;
    int score = 0;
    engine::Label* scoreLabel = nullptr;
    GameLayer* gameLayer = nullptr;
    engine::ProgressBar* firstBossHpBar = nullptr;
    engine::ProgressBar* secBossHpBar = nullptr;
    engine::Node* bossHpBg = nullptr;
    engine::Skeleton* crystalFullAnim = nullptr;
    engine::Node* bossIconBg = nullptr;
    engine::Node* bossIcon = nullptr;
    bool killTipShown = false;
    bool shieldTipShown = false;
    engine::Node* bloodFrame = nullptr;

    engine::Skeleton* tycoonAnimation = nullptr;
    engine::Node* vipButton = nullptr;
    engine::Node* vipPopup = nullptr;
};
