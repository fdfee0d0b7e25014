// The result screen that ends every battle: a banner, five chests after a win, and then the summary with its advice.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Widget.h"
#include "scene/ResultRules.h"
#include "scene/SavedStateWatch.h"

class HudLayer;

class ScoreLayer : public engine::Layer {
public:
    // How many open-all packs the player has had.
    static inline int s_buyAllTimes = 0;
    // Asks the hub to open its missions popup on its next entry; the hub clears it.
    static inline bool s_isNeedShowMission = false;

    // After a win it has to be made before the stage is marked as passed, to tell a first clear. It pays the battle's
    // gold as it is made.
    static ScoreLayer* create(HudLayer* hud, bool won, bool expedition, int distance) {
        return engine::make<ScoreLayer>(hud, won, expedition, distance);
    }
    bool init(HudLayer* hud, bool won, bool expedition, int distance);
    // Called each step once the battle's end is near, so that the result opens without reading its pictures: they are
    // decoded on other threads and taken up one a step. True once all are there. Once no longer asked for, as a battle
    // goes on after all, they make way.
    static bool preparePictures(bool expedition);
    void removeSelf() { removeFromParent(); }

    // ---- The chests
    void touchOpenAllButton(engine::Ref* sender, engine::TouchEventType type);
    // Grants all five, once the open-all pack has been obtained.
    void getRewards();

    // ---- The summary
    void showScoreLayer();
    engine::Widget* getSummaryPanel() const { return summaryPanel; }
    const std::vector<engine::RefPtr<engine::Skeleton>>& getChests() const { return chestAnimations; }
    void touchEventbutton1(engine::Ref* sender, engine::TouchEventType type);
    void touchEventbutton2(engine::Ref* sender, engine::TouchEventType type);
    void touchPlanebutton(engine::Ref* sender, engine::TouchEventType type);
    void touchRestartbutton(engine::Ref* sender, engine::TouchEventType type);
    void touchSkillbutton(engine::Ref* sender, engine::TouchEventType type);

private:
    static constexpr int kPopupZ = 100;

    // The banner's movements, by index.
    enum class Outcome { Expedition = 0, Won = 1, Lost = 2 };

    void initBanner(Outcome outcome);
    void onAnimationEvent(engine::Skeleton* banner, engine::MovementEvent event, const std::string& movement);
    void showDistance(int distance);

    void initChests();
    bool onTouchBegan(const engine::Touch& touch);
    void initRandomReward();
    void showReward(bool openAll, int chest);
    void revealAllChests();
    void revealOneChest(int opened);
    void showBaoxiang();
    void popBuyLayer();

    void initScoreLayer();
    int payBattleGold();
    void initAdvice();
    void showAdvice();
    void followAdvice(AdviceTip tip);
    void leaveForTheHub();
    void openSkills();

    engine::Widget* rootWidget = nullptr;
    HudLayer* hudLayer = nullptr;
    bool isWin = false;

    engine::Widget* chestPanel = nullptr;
    engine::Widget* openAllButton = nullptr;
    std::vector<engine::RefPtr<engine::Skeleton>> chestAnimations;
    result::Chests chestSlots{};
    bool canOpenChest = true;
    bool chestTouchAllowed = false;  // a new player waits for the tutorial
    bool isOpenAllReveal = false;

    engine::Widget* summaryPanel = nullptr;
    int firstClearGold = 0;
    int paidGold = 0;
    AdviceTip firstTipEntry{};
    AdviceTip secondTipEntry{};
    SavedStateWatch shownState;  // what the advice reckons with
};
