/*
 * Counts down to a battle and hands it the boosts chosen on the way. Each tick shows a number or,
 * at zero, calls startGame; spending a boost calls it sooner. A boost is first recorded in the
 * user data, and startGame moves those flags into LoadingScene. The stage's free gift opens a
 * second after init and pauses the count, and closing its window, claimed or not, restarts it.
 */
#include "scene/StartCountDownLayer.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Player.h"
#include "data/ItemIds.h"
#include "data/Stamina.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/VipPopup.h"
#include "services/GameUtils.h"
#include "shop/PurchaseLayer.h"
#include "store/Store.h"

using namespace engine;

// Stands outside the unnamed namespace because the header declares it for onFreeGiftOk; inside, it
// would be a different type.
struct FreeGift {
    int stage;  // from 1
    std::string_view picture;
    std::string_view itemId;  // empty: the stage is marked, and nothing is offered
    int count;
    float countX;  // where the picture leaves room for the count; kNoCount if it shows none
};

namespace {

// Compared exactly in showGift, so no row can place a count at x 0.
constexpr float kNoCount = 0;

// clang-format off
constexpr FreeGift freeConfig[] = {
    // stage picture               item                     count countX
    {2,  "free_double.png",    item::kDoubleScoreBoost, 1,    kNoCount},
    {3,  "free_tili.png",      item::kStaminaRefill,    10,   30},
    {4,  "free_protect.png",   item::kShieldCharge,     1,    145},
    {5,  "free_nirvana.png",   item::kStrikeCharge,     1,    145},
    {6,  "",                   "",                      1,    kNoCount},
    {8,  "free_nirvana.png",   item::kStrikeCharge,     1,    145},
    {10, "free_bulletmax.png", item::kFullFireBoost,    1,    kNoCount},
    {12, "free_gold.png",      item::kGold,             500,  30},
};
// clang-format on

UserDataManager& user() {
    return *UserDataManager::sharedUserDataManager();
}

// m_curSceneId counts from 0: scene 1 is stage 2, the first with a row in the table.
int stageNumber() {
    return LoadingScene::m_curSceneId + 1;
}

// Null for a stage without a row, such as 7. Otherwise it points into the static table, so
// callbacks may keep the pointer.
const FreeGift* giftOfTheStage() {
    const FreeGift* gift = std::ranges::find(freeConfig, stageNumber(), &FreeGift::stage);
    return gift == std::end(freeConfig) ? nullptr : gift;
}

void showGift(OfferPopup& popup, const FreeGift& gift) {
    constexpr Vec2 kPictureAt{0, 70};
    frames().addSheet("ui/free_item.plist");
    popup.addContent(Sprite::create(gift.picture), kPictureAt);
    popup.addContent(Sprite::create("free_phone.png"), kPictureAt + Vec2(0, -125));
    popup.addContent(Sprite::create("free_title.png"), kPictureAt + Vec2(0, 110));
    if (gift.countX == kNoCount) return;

    // For a countX of 30 the times sign stands at (30, 75) and the number at (50, 95). The number
    // is anchored at its left edge, so further digits grow to the right.
    const Vec2 timesAt = kPictureAt + Vec2(gift.countX, 5);
    popup.addContent(Sprite::create("text_x.png"), timesAt);
    popup.addContent(BitmapLabel::create(std::to_string(gift.count), "fonts/num_big.fnt"), timesAt + Vec2(20, 20))
        ->setAnchorPoint({0, 0.5f});
}

// Raises the levels that LoadingScene keeps and also the Player that already exists, so the player
// instance must be there first.
void giveFullFirePower() {
    LoadingScene::m_planeSkillLv[kSkillBullet] = kMaxSkillLevel;
    LoadingScene::m_planeSkillLv[kSkillWingPlane] = kMaxSkillLevel;
    Player::getInstance()->setCurFireLv(Player::kMaxFireLv);
    Player::getInstance()->updateWingman(false, LoadingScene::m_curPlaneId, kMaxSkillLevel);
}

// The saved flags serve one battle only.
void moveBoostsIntoBattle() {
    LoadingScene::m_isBuyScoreAdd = user().getDoubleHpScore();
    LoadingScene::m_isBuyBullerMax = user().getBulletMaxLv();
    LoadingScene::_isBuySprint = user().isSprint();
    if (LoadingScene::m_isBuyBullerMax) giveFullFirePower();

    // Clearing has to follow the copies above, or the battle would start without its boosts.
    user().setDoubleHpScore(false);
    user().setBulletMaxLv(false);
    user().setSprint(false);
    user().saveUserData();
}

}  // namespace

bool StartCountDownLayer::init(int type, bool guide) {
    setTag(NodeTag::CountDown);
    countDownType = type;
    initLayout("PopUI_Game_Start.ExportJson", "start_count_down_root", 2);

    const bool stage = type == kStageType;
    rootWidget->child<Button>("btn_left")->setNormalPicture(stage ? "game_start_hlqk.png" : "game_start_wdfh.png");
    rootWidget->child<ImageView>("left_label")->setPicture(stage ? "text_hlqk.png" : "text_wdcc.png");
    showBalances(leftBoostId(), item::kDoubleScoreBoost);

    if (!guide && !user().getIsFreeItemGet(stageNumber())) run(sequence(delay(1), call([this] { popFreeItem(); })));
    return true;
}

// The balance shown and the boost spent both come from here, so the left button cannot show one
// and spend the other.
const char* StartCountDownLayer::leftBoostId() const {
    return countDownType == kStageType ? item::kFullFireBoost : item::kSprintBoost;
}

void StartCountDownLayer::updataInfo() {
    showBalances(leftBoostId(), item::kDoubleScoreBoost);
    HudLayer::getInstance()->updateSkillBtn(1, SkillButtonId::Both);
}

// The tick that finds the count at zero still plays the sound, then starts the battle.
void StartCountDownLayer::countDownCB(float) {
    if (!isCounting) return;
    GameUtils::playEffect("count_down.ogg");
    if (countDown > 0) {
        showNextNumber();
    } else {
        startGame();
    }
}

void StartCountDownLayer::restartCountDown() {
    // Lets the boost buttons answer again; touchBoost ignores them while the flag is set.
    isFreePop = false;
    CountDownLayer::restartCountDown();
}

void StartCountDownLayer::touchLeftButton(Ref*, TouchEventType type) {
    touchBoost(leftBoostId(), type);
}

void StartCountDownLayer::touchRightButton(Ref*, TouchEventType type) {
    touchBoost(item::kDoubleScoreBoost, type);
}

void StartCountDownLayer::touchBoost(const char* boostId, TouchEventType type) {
    if (isFreePop || !choosesWith(type)) return;
    // Noted before the balance is checked, so it may also name a boost that only led to the shop.
    chosenBoostId = boostId;
    if (store::balance(boostId) < 1) {
        PurchaseLayer::open(this, item::kTycoonPack);
        return;
    }
    store::take(boostId, 1);
    // Must precede startGame, which reads the boosts from the user data.
    user().chooseBoost(boostId);
    startGame();
}

void StartCountDownLayer::startGame() {
    if (!conclude()) return;
    moveBoostsIntoBattle();
    GameLayer* field = GameLayer::getInstance();
    // Runs on the field and captures only the field, because this layer is removed on the next
    // line.
    field->run(sequence(scaleTo(2, 1), delay(1), call([field] { field->schedulePlayer(); })));
    removerSelf();
}

// Stage 6 has a row but no item, so it offers nothing, just like a stage without a row.
bool StartCountDownLayer::offersFreeGift() {
    const FreeGift* gift = giftOfTheStage();
    return gift && !gift->itemId.empty() && !user().getIsFreeItemGet(stageNumber());
}

void StartCountDownLayer::popFreeItem() {
    const FreeGift* gift = giftOfTheStage();
    // Checked again because a boost may have started the battle during the second's delay.
    if (!gift || isConcluded()) return;
    if (gift->itemId.empty()) {
        // Marked as taken at once, so later count-downs of this stage do not come here again.
        user().setIsFreeItemGet(true, gift->stage);
        return;
    }
    isFreePop = true;
    pauseCountDown();
    auto* popup = OfferPopup::create([this] { onFreeGiftCancel(); }, [this, gift] { onFreeGiftOk(*gift); });
    showGift(*popup, *gift);
    freeGiftPopup = addChild(popup);
}

// Also closes the window after a claim. The pointer is emptied first, so a second tap on either
// button finds null and does nothing.
void StartCountDownLayer::onFreeGiftCancel() {
    if (!freeGiftPopup) return;
    std::exchange(freeGiftPopup, nullptr)->removeFromParent();
    restartCountDown();
}

void StartCountDownLayer::onFreeGiftOk(const FreeGift& gift) {
    if (!freeGiftPopup) return;
    user().setIsFreeItemGet(true, gift.stage);
    if (gift.itemId == item::kStaminaRefill) {
        // Sets the points to the maximum outright; the row's count of 10 appears only in the
        // window.
        user().setPhysical(stamina::kMostPoints);
        user().saveUserData();
    } else {
        store::give(gift.itemId, gift.count);
    }
    onFreeGiftCancel();
    // The gift can be a boost on these very buttons, as at stage 2, so the balances are shown
    // afresh.
    updataInfo();
}
