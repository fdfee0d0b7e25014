/*
 * Runs the prize wheel: a tap on the one-draw button uses the free draw or gold, picks a cell by
 * weight, grants its prize and then steps a highlight round the ring until it rests on that cell.
 * The spin is a chain of delayed calls to selectAnimCB, which share curIdx, stepCount, totalSteps
 * and resultIdx, and canDraw keeps a second spin from overwriting them. The ten draw has no spin:
 * its button opens the purchase layer, and showTenDrawResult grants and shows the ten prizes in
 * one go.
 */
#include "scene/LuckyDrawLayer.h"

#include <fmt/format.h>

#include <cmath>

#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/ui/ImageView.h"
#include "scene/LuckyDrawPopLayer.h"
#include "scene/MainLayer.h"
#include "scene/Popup.h"
#include "services/GameGUIReader.h"
#include "services/GameUtils.h"
#include "services/ToolsUtil.h"
#include "shop/PurchaseLayer.h"
#include "store/Store.h"

using namespace engine;

namespace {

constexpr int kCellCount = LuckyDrawLayer::kCellCount;
constexpr int kDrawPrice = 1000;
constexpr int kFullTurns = 6;
constexpr int kTenDraws = 10;
constexpr int kPlane2Cell = 1, kPlane3Cell = 13, kPlane4Cell = 11;

struct LuckyPrize {
    const char* itemId;
    int amount;
};

// Out of 100. The last two planes come with the ten draw alone.
constexpr std::array<float, kCellCount> luckyWeights{5, 1, 10, 14, 1, 10, 14, 3, 10, 10, 12, 0, 10, 0};

// clang-format off
constexpr std::array<LuckyPrize, kCellCount> luckyPrizeInfo{{
    {item::kGold,             3366},
    {item::kPlane2,              1},
    {item::kFullFireBoost,       1},
    {item::kGold,              488},
    {item::kSuperReviveCount,    1},
    {item::kShieldCharge,        1},
    {item::kGold,              699},
    {item::kReviveCount,         1},
    {item::kGold,             1999},
    {item::kDoubleScoreBoost,    1},
    {item::kGold,              978},
    {item::kPlane4,              1},
    {item::kStrikeCharge,        1},
    {item::kPlane3,              1},
}};

// Indexed by cell like luckyPrizeInfo and luckyWeights, so the three tables must keep one order.
// The numbers in the picture names need not match the amounts: cell 3 shows gold_500.png and pays
// 488.
constexpr std::array<const char*, kCellCount> luckyitemPic{
    "shop_golds.png",
    "luckydraw_plane_2.png",
    "luckydraw_item_max.png",
    "gold_500.png",
    "luckydraw_item_rebornsuper.png",
    "luckydraw_item_protect.png",
    "gold_1000.png",
    "luckydraw_item_reborn.png",
    "gold_2000.png",
    "luckydraw_item_double.png",
    "gold_1500.png",
    "luckydraw_plane_2.png",
    "luckydraw_item_nirvana.png",
    "luckydraw_plane_3.png",
};
// clang-format on

// Seconds from one move to the next: the highlight gathers speed, runs a cell a step, and slows down.
float pauseAfterMove(int done, int total) {
    // The phases meet smoothly: move 13 waits 0.15 - 13/105, about 0.026 s, the middle runs at
    // 1/60 s, and with 20 moves left the last formula gives 0.2 - 220/1200, again 1/60 s. A spin
    // has at least 84 moves, so speeding up and slowing down never overlap.
    constexpr int kSpeedingMoves = 13, kSlowingMoves = 20;
    if (done <= kSpeedingMoves) return 0.15f - static_cast<float>(done) / 105;
    if (done < total - kSlowingMoves) return 1 / 60.f;
    return 0.2f - static_cast<float>(total - done) * 11 / 1200;
}

// Gives plane 4 once planes 2 and 3 are both owned, without looking at the balance of plane 4
// itself.
int nextPlaneCell() {
    if (store::balance(item::kPlane2) == 0) return kPlane2Cell;
    return store::balance(item::kPlane3) == 0 ? kPlane3Cell : kPlane4Cell;
}

}  // namespace

bool LuckyDrawLayer::init() {
    // Without its layout the popup would be a dim with no way out, so it does not open.
    rootWidget = addChild(GameGUIReader::tryLoad(kLayout));
    if (!rootWidget) return false;
    popup::addDim(this, popup::kOfferDimOpacity);
    updateText();
    rootWidget->child<ImageView>("main_bg")->enableNineSlice();
    rootWidget->child<ImageView>("item_bg")->enableNineSlice();
    popup::bind(rootWidget, "btn_draw_one", this, &LuckyDrawLayer::touchDrawOneButton);
    popup::bind(rootWidget, "btn_draw_ten", this, &LuckyDrawLayer::touchDrawTenButton);
    popup::bind(rootWidget, "btn_back", this, &LuckyDrawLayer::onLuckyDrawBack);

    selectFrame = addChild(Sprite::create("luckydraw_selecton.png"), 10);
    selectFrame->setName("select_frame");
    selectFrame->setPosition(getItemPosByIndex(curIdx));
    return true;
}

Widget* LuckyDrawLayer::cellIn(const Widget* root, int cell) {
    return root->child<Widget>(fmt::format("item_{}", cell + 1));
}

int LuckyDrawLayer::cellForRoll(float roll) {
    // Takes the first cell whose running sum of weights (5, 6, 16, 30 and on to 100) reaches the
    // roll: 5 gives cell 0, 5.5 cell 1, 20 cell 3. Cells 11 and 13 weigh 0 and leave the sum as it
    // was, so the cell before them has already matched.
    float sum = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        sum += luckyWeights[cell];
        if (sum >= roll) return cell;
    }
    // Reached only by a roll above the sum of the weights.
    return 0;
}

int LuckyDrawLayer::getLuckIdx() {
    return cellForRoll(ToolsUtil::getRandomFloat(0, 100));
}

void LuckyDrawLayer::giveReward(int cell) {
    if (cell >= 0 && cell < kCellCount) store::give(luckyPrizeInfo[cell].itemId, luckyPrizeInfo[cell].amount);
}

void LuckyDrawLayer::touchDrawOneButton(Ref*, TouchEventType type) {
    if (type != TouchEventType::Ended || !canDraw) return;
    auto* record = UserDataManager::sharedUserDataManager();
    if (record->getCanFreedraw()) {
        startSelectAnim();
        record->setCanFreedraw(false);
        record->saveUserData();
    } else if (store::balance(item::kGold) > kDrawPrice) {
        store::take(item::kGold, kDrawPrice);
        startSelectAnim();
    } else {
        PurchaseLayer::open(this, item::kSuperGoldPack);
    }
    // startSelectAnim has already granted the prize, so this refresh comes before the highlight
    // has moved.
    updateText();
}

void LuckyDrawLayer::startSelectAnim() {
    canDraw = false;
    resultIdx = getLuckIdx();
    // Six full turns plus the way from the present cell to the drawn one. From cell 10 to cell 3
    // that is 84 + (3 - 10 + 14) % 14 = 91 moves, and (10 + 91) % 14 is 3. The next spin starts
    // where this one stopped.
    totalSteps = kFullTurns * kCellCount + (resultIdx - curIdx + kCellCount) % kCellCount;
    stepCount = 0;
    giveReward(resultIdx);
    run(sequence(delay(0.15f), call([this] { selectAnimCB(); })));
}

void LuckyDrawLayer::selectAnimCB() {
    ++stepCount;
    curIdx = (curIdx + 1) % kCellCount;
    selectFrame->setPosition(getItemPosByIndex(curIdx));
    showDisplay(curIdx);
    GameUtils::playEffect("button.ogg");
    if (stepCount == totalSteps) {
        run(sequence(delay(0.5f), call([this] { openLuckyResult(); })));
    } else {
        // A delay lasts until the next whole step, which over so many moves would draw the spin out.
        const float pause = std::round(pauseAfterMove(stepCount, totalSteps) / kStepSeconds) * kStepSeconds;
        run(sequence(delay(pause), call([this] { selectAnimCB(); })));
    }
}

void LuckyDrawLayer::openLuckyResult() {
    addChild(LuckyDrawPopLayer::create(resultIdx), popup::kZOrder);
    // Held back until here because the result layer above is built from resultIdx, which a new
    // spin would replace.
    canDraw = true;
}

void LuckyDrawLayer::touchDrawTenButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) PurchaseLayer::open(this, item::kTenDrawPack);
}

void LuckyDrawLayer::showTenDrawResult() {
    std::array<int, kTenDraws> cells{};
    for (int draw = 0; draw < kTenDraws; ++draw) {
        // The plane is chosen from the balances before any of the ten prizes is granted. The other
        // nine are ordinary rolls, so cells can repeat.
        cells[draw] = draw == 0 ? nextPlaneCell() : getLuckIdx();
        giveReward(cells[draw]);
    }
    addChild(LuckyDrawPopLayer::create(cells.data(), kTenDraws), popup::kZOrder);
}

void LuckyDrawLayer::onLuckyDrawBack(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) removeFromParent();
}

void LuckyDrawLayer::updateText() {
    const bool free = UserDataManager::sharedUserDataManager()->getCanFreedraw();
    rootWidget->child("text_free")->setVisible(free);
    rootWidget->child("test_gold")->setVisible(!free);
    // During init the layer has no parent yet, so the cast gives null and only the labels are set.
    // Afterwards the hub that holds this layer is refreshed as well.
    if (auto* hub = dynamic_cast<MainLayer*>(getParent())) hub->updataInfo();
}

void LuckyDrawLayer::showDisplay(int cell) {
    rootWidget->child<ImageView>("display_item")->setPicture(luckyitemPic[cell]);
}
