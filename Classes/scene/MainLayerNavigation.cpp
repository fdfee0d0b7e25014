// Entering and leaving the hub, and the buttons that lead from it.
#include "battle/LoadingScene.h"
#include "data/Codes.h"
#include "data/ItemIds.h"
#include "engine/Engine.h"
#include "scene/GuideLayer.h"
#include "scene/MainLayer.h"
#include "scene/PlaneMissionLayer.h"
#include "scene/PlaneSettingLayer.h"
#include "scene/PlaneUpdateLayer.h"
#include "scene/Popup.h"
#include "scene/ScoreLayer.h"
#include "scene/SelectLayer.h"
#include "services/PlatBridge.h"
#include "services/ResMgr.h"

using namespace engine;

namespace {

constexpr int kOpeningStep = -1;
constexpr int kUpgradeStep = 18;
constexpr int kExpeditionStep = 35;

}  // namespace

void MainLayer::onEnter() {
    // Being named, it replaces the sequence of an entry that was left early, which would open its popup twice.
    after(
        0.7f, [this] { onHubEntered(); }, "entered");
    enterLayer();
    showUiOpenAni();
}

void MainLayer::onExit() {
    // In the background the countdown stands still, so a checkpoint now would forfeit all the time spent there.
    if (director().isLoopRunning()) saveTimeInfo();
}

void MainLayer::onHubEntered() {
    const auto* record = UserDataManager::sharedUserDataManager();
    const bool expeditionIsNew =
        record->isItemGuideDone() && !record->isModeGuideDone() && record->getPassId() >= kStagesForExpedition;
    if (record->getGuideIdx() == kUpgradeStep - 1) {
        if (!getChildByTag(NodeTag::Tutorial)) openGuide(kUpgradeStep);
    } else if (expeditionIsNew && !m_isRewardPopped) {
        updataInfo();
        openGuide(kExpeditionStep);
    } else if (ScoreLayer::s_isNeedShowMission) {
        touchMissionButton(nullptr, TouchEventType::Ended);
        ScoreLayer::s_isNeedShowMission = false;
    } else if (m_backHours > 0 && m_noNewRewardDay && record->isStartGuideDone()) {
        initBackReward();
    }
}

void MainLayer::openGuide(int step) {
    addChild(GuideLayer::createWithIdx(this, step), kZTutorial);
}

void MainLayer::startGuide() {
    // Until the tutorial takes over, a touch could lead away from the screen that it is about to explain.
    Node* blocker = addChild(Node::create(), kZTutorial);
    blocker->swallowTouches();
    blocker->run(sequence(delay(0.5f), call([this] { openGuideNow(); }), removeSelf()));
}

void MainLayer::openGuideNow() {
    openGuide(kOpeningStep);
}

void MainLayer::touchSettingButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended || getChildByTag(NodeTag::Settings)) return;
    addChild(PlaneSettingLayer::create(), kZPopup);
}

void MainLayer::touchMissionButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended || getChildByTag(NodeTag::Missions)) return;
    addChild(PlaneMissionLayer::create(this, m_missions), kZPopup);
}

void MainLayer::touchSkillButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended || getChildByTag(NodeTag::SkillUpgrades)) return;
    addChild(PlaneUpdateLayer::create(), kZPopup);
}

bool MainLayer::checkPlaneOwnedOrOffer() {
    const int planeId = UserDataManager::sharedUserDataManager()->getSelectPlaneId();
    const auto* planes = PlaneManager::getInstance();
    if (planes->checkHaveBuyPlane(planeId)) return true;
    if (planes->getPlaneCostInfo(planeId, -1).payType == PayType::Pack) {
        openShopNow(item::kAllPlanesPack);
    } else {
        PlatBridge::showToast(ResMgr::getInstance()->getString("toast_noplane"));
    }
    return false;
}

void MainLayer::touchStageButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended || !checkPlaneOwnedOrOffer() || m_startGame) return;
    LoadingScene::_curGameType = GameType::Stage;
    LoadingScene::m_curPlaneId = UserDataManager::sharedUserDataManager()->getSelectPlaneId();
    // The entry's sequence would open its popup now, and again as the hub shows after the map.
    stopTimer("entered");
    pushSceneOnceReady(this, SelectLayer::prepareToOpen, SelectLayer::scene);
    m_startGame = true;
}

void MainLayer::touchExpeditionModeButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    auto* record = UserDataManager::sharedUserDataManager();
    if (record->getUnlock() == 0 && record->getPassId() < kStagesForExpedition) return openShopNow(item::kUnlockPack);
    if (!checkPlaneOwnedOrOffer() || m_startGame) return;

    m_startGame = true;
    record->setModeGuide(true);
    record->saveUserData();
    LoadingScene::pushBattle(GameType::Expedition, kExpeditionSceneId, record->getSelectPlaneId());
}
