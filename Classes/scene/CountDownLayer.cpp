/*
 * Lays out a popup with a left and a right choice and shows its count. initLayout must come first,
 * since the other display methods use the widgets it finds. hasChosen blocks the buttons until a
 * restart; hasConcluded makes that block permanent.
 */
#include "scene/CountDownLayer.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/Popup.h"
#include "store/Store.h"

using namespace engine;

void CountDownLayer::initLayout(const char* file, std::string_view rootName, float secondsToFirstTick) {
    rootWidget = popup::addCentredLayout(this, file);
    rootWidget->setName(rootName);

    for (const std::string part : {"btn", "card"}) {
        popup::bind(rootWidget, part + "_left", this, &CountDownLayer::touchLeftButton);
        popup::bind(rootWidget, part + "_right", this, &CountDownLayer::touchRightButton);
    }
    rootWidget->child<ImageView>("mian_bg")->enableNineSlice();
    rootWidget->child("num_bg")->run(forever(rotateBy(1, -360)));
    numberPicture = rootWidget->child<ImageView>("num_count");

    // Ticks go on while the count is held, so countDownCB has to look at isCounting itself.
    every(1, [this](float dt) { countDownCB(dt); }, {.delay = secondsToFirstTick});
    swallowTouches();
}

void CountDownLayer::showBalances(std::string_view leftItemId, std::string_view rightItemId) {
    rootWidget->child<Text>("left_num")->setText(std::to_string(store::balance(leftItemId)));
    rootWidget->child<Text>("right_num")->setText(std::to_string(store::balance(rightItemId)));
}

void CountDownLayer::showNextNumber() {
    // Lowered after use: from 2, successive calls show 2, 1 and 0 and leave countDown at -1.
    numberPicture->setPicture(fmt::format("text_num_{}.png", countDown--));
    numberPicture->setScale(1.4f);
    numberPicture->run(backOut(scaleTo(0.25f, 1)));
}

void CountDownLayer::restartCountDown() {
    if (hasConcluded) return;
    isCounting = true;
    hasChosen = false;
}

bool CountDownLayer::choosesWith(TouchEventType type) {
    if (hasChosen) return false;
    pauseCountDown();
    // A cancelled touch lets the count run on, whereas a release leaves it held.
    if (type == TouchEventType::Cancelled) restartCountDown();
    hasChosen = type == TouchEventType::Ended;
    return hasChosen;
}

bool CountDownLayer::conclude() {
    pauseCountDown();
    hasChosen = true;
    return !std::exchange(hasConcluded, true);
}

void CountDownLayer::removerSelf() {
    run(removeSelf());
}
