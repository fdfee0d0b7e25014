// What the end of a purchase means to the screen that asked for it.
#include <algorithm>

#include "battle/HudLayer.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "scene/GuideLayer.h"
#include "scene/LuckyDrawLayer.h"
#include "scene/MainLayer.h"
#include "scene/PlaneUpdateLayer.h"
#include "scene/RebornLayer.h"
#include "scene/ScoreLayer.h"
#include "scene/SelectLayer.h"
#include "scene/StartCountDownLayer.h"
#include "services/GameUtils.h"
#include "shop/PurchaseLayer.h"
#include "store/Store.h"

using namespace item;

namespace {

constexpr char kLevelUpSound[] = "plane_lv_up.ogg";

constexpr std::array kBoosts{kFullFireBoost, kDoubleScoreBoost, kSprintBoost};
constexpr std::array kOpenAllGoods{kOpenAll, kOpenAllPack};
constexpr std::array kChargePacks{kStrikePack, kShieldPack};
constexpr std::array kHubSupplies{kSmallGoldPack,  kBigGoldPack, kStaminaRefill, kUnlimitedStamina,
                                  kAllStaminaPack, kSupremePack, kSuperGoldPack};

bool isAmong(std::string_view itemId, const auto& ids) {
    return std::ranges::find(ids, itemId) != ids.end();
}

}  // namespace

// Runs first after a purchase as well as after a cancelled one, so it holds only what the opener
// needs in both cases.
void PurchaseLayer::moveOpenerOn() {
    if (auto* countDown = openerAs<StartCountDownLayer>(); countDown && countDown->getIsFreePop()) {
        countDown->restartCountDown();
    }
    if (auto* guide = openerAs<GuideLayer>(); guide && fromTag == from::kTutorialGift) {
        // Starts the guide again at the step it had reached.
        guide->guideStartWithIdx(guide->getCurGuideIdx());
    }
}

// Does what the bought good means to the opener and returns the key of the text that onPurchaseOk
// shows as a toast. The first matching branch wins. It has to run before settle(), which clears
// the opener, and before the user data is saved, so that a boost chosen here is part of the save.
const char* PurchaseLayer::applyAfterEffects(std::string_view id) {
    auto* hub = openerAs<MainLayer>();
    auto* revivePopup = openerAs<RebornLayer>();

    if (isAmong(id, kOpenAllGoods)) {
        // The chests pay first, so that the summary's advice reckons with the gold they bring.
        if (auto* result = openerAs<ScoreLayer>()) {
            result->getRewards();
            result->showScoreLayer();
        }
    } else if (isAmong(id, kHubSupplies)) {
        if (hub) {
            hub->updataInfo();
            hub->updataTiliIcon();
        }
        // These goods are also offered during a battle, and only a purchase from such an offer
        // sets the battle going again.
        resumeBattleIf(isFromSkillOffer() || fromTag == from::kHudVipOffer);
    } else if (isAmong(id, kSkillLevels) || isAmong(id, kSkillTopLevels) || id == kAllLevelsPack) {
        GameUtils::playEffect(kLevelUpSound);
        if (auto* skills = openerAs<PlaneUpdateLayer>()) skills->updateInfo();
        return "skill_succeed";
    } else if (isAmong(id, kBoosts)) {
        useBoost(id);
    } else if (id == kTycoonPack || id == kTycoonPackInBattle) {
        auto* countDown = openerAs<StartCountDownLayer>();
        // The pack brings no boost id of its own, so the one picked on the count-down is used;
        // useBoost ignores an id that is not a boost.
        if (countDown && id == kTycoonPackInBattle) useBoost(countDown->getChosenBoostId());
        resumeBattleIf(fromTag == from::kHudTycoonOffer);
    } else if (id == kRevive || id == kSuperRevive || id == kRevivePack) {
        // A plain revive always continues the run. The other two do not when they were bought from
        // the result screen.
        if (revivePopup && (id == kRevive || fromTag != from::kResultScreen)) revivePopup->startGame(id);
    } else if (id == kGiftPack2) {
        if (auto* map = openerAs<SelectLayer>()) map->updateIcon();
        if (hub) hub->updataInfo();
    } else if (id == kExpeditionMode) {
        if (hub) hub->updataInfo();
    } else if (isAmong(id, kChargePacks)) {
        resumeBattleIf(isFromSkillOffer());
    } else if (isAmong(id, kPlaneLevels)) {
        GameUtils::playEffect(kLevelUpSound);
        return "lv_succeed";
    } else if (id == kPlane2 || id == kPlane3 || id == kPlane4) {
        GameUtils::playEffect(kLevelUpSound);
    } else if (auto* wheel = openerAs<LuckyDrawLayer>(); wheel && goodItemId == kTenDrawPack && id != kGiftPack1) {
        // Depends on both ids: the ten-draw pack must be what was asked for, while the id reported
        // by the purchase may be another, except the first gift pack.
        wheel->showTenDrawResult();
    }
    // Also reached by the branches above that return no text of their own.
    return "toast_info";
}

// Spends the boost at once: it is chosen for the game, the waiting count-down starts, and one unit
// is taken from the stock. Without a count-down as opener, the choice and the deduction still
// happen.
void PurchaseLayer::useBoost(std::string_view boostId) {
    if (!isAmong(boostId, kBoosts)) return;
    UserDataManager::sharedUserDataManager()->chooseBoost(boostId);
    if (auto* countDown = openerAs<StartCountDownLayer>()) countDown->startGame();
    store::take(boostId, 1);
}

// The counterpart of applyAfterEffects for a cancelled purchase. It goes by goodItemId, the good
// that was asked for, because nothing was bought. Goods not named here need no step of their own.
void PurchaseLayer::continueWithoutGood() {
    const std::string_view id = goodItemId;
    if (isAmong(id, kOpenAllGoods)) {
        // The summary appears without getRewards(), since the chests were not opened.
        if (auto* result = openerAs<ScoreLayer>()) result->showScoreLayer();
    } else if (isAmong(id, kBoosts) || id == kRevive || id == kSuperRevive || id == kRevivePack || id == kTycoonPack) {
        if (auto* countDown = openerAs<CountDownLayer>()) countDown->restartCountDown();
        // A plain refusal of this pack elsewhere must not resume a battle, so both the good and
        // the place of the offer are checked.
        resumeBattleIf(id == kTycoonPack && fromTag == from::kHudTycoonOffer);
    } else if (isAmong(id, kChargePacks) || id == kSupremePack) {
        resumeBattleIf(isFromSkillOffer() || fromTag == from::kHudVipOffer);
    } else if (id == kGiftPack1 || id == kGiftPack3) {
        if (auto* countDown = openerAs<StartCountDownLayer>()) countDown->restartCountDown();
    }
}

bool PurchaseLayer::isFromSkillOffer() const {
    return fromTag == from::kEmptyStrike || fromTag == from::kEmptyShield;
}

// Does nothing unless the opener is the battle's HUD, so callers can pass just the condition on
// where the offer came from.
void PurchaseLayer::resumeBattleIf(bool condition) {
    if (auto* hud = openerAs<HudLayer>(); hud && condition) hud->resumeGame();
}
