#include "scene/RebornLayer.h"

#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "scene/GuideLayer.h"
#include "scene/ScoreLayer.h"
#include "shop/PurchaseLayer.h"
#include "store/Store.h"

using namespace engine;

namespace {

constexpr int kReviveGuideStep = 28;

}  // namespace

bool RebornLayer::init() {
    setTag(NodeTag::Revive);
    initLayout("PopUI_Reborn.ExportJson", "reborn_layer_root", 1);
    showBalances(item::kReviveCount, item::kSuperReviveCount);
    // The count running out opens the result in that very step, so its pictures are read as the last number shows.
    // Not before: most players revive, and those pictures would lie on top of the whole battle while the offer waits.
    // Nor after a revive, as the offer fades: no longer asked for, they make way.
    every(0, [this](float) {
        if (countDown < 1 && !isConcluded()) ScoreLayer::preparePictures(LoadingScene::isExpedition());
    });

    if (!LoadingScene::isExpedition() && !UserDataManager::sharedUserDataManager()->isRebornGuideDone()) {
        addChild(GuideLayer::createWithIdx(this, kReviveGuideStep), HudLayer::kPopupZ);
    }
    return true;
}

void RebornLayer::countDownCB(float) {
    if (!isCounting) return;
    if (countDown > 0) {
        showNextNumber();
    } else if (countDown == 0) {
        --countDown;  // a second's grace after the last number
    } else {
        gameOver();
    }
}

void RebornLayer::touchLeftButton(Ref*, TouchEventType type) {
    touchRevive(item::kReviveCount, type);
}

void RebornLayer::touchRightButton(Ref*, TouchEventType type) {
    touchRevive(item::kSuperReviveCount, type);
}

void RebornLayer::touchRevive(const char* reviveId, TouchEventType type) {
    if (!choosesWith(type)) return;
    chosenReviveId = reviveId;
    if (store::balance(reviveId) < 1) {
        PurchaseLayer::open(this, item::kRevivePack, "", 0);
    } else {
        startGame(reviveId);
    }
}

void RebornLayer::startGame(std::string_view itemId) {
    if (itemId == kGuideRevive) chosenReviveId = item::kSuperReviveCount;
    if (chosenReviveId.empty()) return gameOver();
    if (!conclude()) return;
    store::take(chosenReviveId, 1);
    answer(chosenReviveId == item::kSuperReviveCount ? ReliveChoice::SuperRevive : ReliveChoice::Revive);
}

void RebornLayer::gameOver() {
    if (conclude()) answer(ReliveChoice::GiveUp);
}

void RebornLayer::answer(ReliveChoice choice) {
    HudLayer::getInstance()->showGameReliveCB(choice);
    // Only now: giving up pauses the HUD again, which would freeze a removal that had been started.
    removerSelf();
}
