// What the start of a battle and the revive popup share: two goods to choose from while a count runs down.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/ui/ImageView.h"

class CountDownLayer : public engine::Layer {
public:
    // The timer keeps its beat; only the count stands still.
    void pauseCountDown() { isCounting = false; }
    virtual void restartCountDown();
    void removerSelf();

    virtual void countDownCB(float dt) = 0;
    virtual void touchLeftButton(engine::Ref* sender, engine::TouchEventType type) = 0;
    virtual void touchRightButton(engine::Ref* sender, engine::TouchEventType type) = 0;

protected:
    void initLayout(const char* file, std::string_view rootName, float secondsToFirstTick);
    void showBalances(std::string_view leftItemId, std::string_view rightItemId);
    void showNextNumber();

    // Holds the count while a button is down. True for the release that makes the choice; until the count is
    // restarted the buttons then do nothing, so a second finger cannot choose again.
    bool choosesWith(engine::TouchEventType type);
    // Ends the count and the choice for good. False if they had ended already.
    bool conclude();
    bool isConcluded() const { return hasConcluded; }

    engine::Widget* rootWidget = nullptr;
    int countDown = 2;  // numbers still to show
    bool isCounting = true;

private:
    engine::ImageView* numberPicture = nullptr;
    bool hasChosen = false;
    bool hasConcluded = false;
};
