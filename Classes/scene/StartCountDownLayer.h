// The count-down that opens every battle, with its two boosts and the free gift of some stages.
#pragma once

#include <string>

#include "scene/CountDownLayer.h"

struct FreeGift;

class StartCountDownLayer : public CountDownLayer {
public:
    static constexpr int kExpeditionType = 0;
    static constexpr int kStageType = 1;

    // One that is made for the tutorial offers no gift.
    static StartCountDownLayer* create(int type, bool guide) { return engine::make<StartCountDownLayer>(type, guide); }
    bool init(int type, bool guide);

    void countDownCB(float dt) override;
    void restartCountDown() override;
    void touchLeftButton(engine::Ref* sender, engine::TouchEventType type) override;
    void touchRightButton(engine::Ref* sender, engine::TouchEventType type) override;
    // Hands the chosen boosts to the battle, zooms in and lets the plane go 3 s later. Only the first call counts.
    void startGame();
    void updataInfo();

    void popFreeItem();
    // Whether the count-down of the battle being loaded offers the stage's free gift.
    static bool offersFreeGift();
    bool getIsFreePop() const { return isFreePop; }
    // The boost whose button was released last.
    const std::string& getChosenBoostId() const { return chosenBoostId; }

private:
    const char* leftBoostId() const;
    void touchBoost(const char* boostId, engine::TouchEventType type);
    void onFreeGiftCancel();
    void onFreeGiftOk(const FreeGift& gift);

    std::string chosenBoostId;
    int countDownType = kStageType;
    bool isFreePop = false;
    engine::Node* freeGiftPopup = nullptr;
};
