// The hub's carousel of planes, the panels that describe the selected one, and its buy button.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/ItemIds.h"
#include "engine/Engine.h"
#include "engine/model/Model.h"
#include "scene/MainLayer.h"
#include "scene/ShowLauncher.h"
#include "services/GameUtils.h"
#include "services/ResMgr.h"
#include "store/Store.h"

using namespace engine;

namespace {

constexpr Vec2 kPageSize{640, 400};

// The carousel does not clip, so each page leaves itself out while it is off the screen.
class PlanePage : public Panel {
protected:
    // A page at rest beside the one in view has its x a whole page width, 640, away. The test
    // skips from 639 on, so rounding in the transform cannot keep a neighbour drawn.
    void drawTree(Renderer& renderer, const Mat4& transform) override {
        if (std::abs(transform[3].x) < kPageSize.x - 1) Panel::drawTree(renderer, transform);
    }
};

int selectedPlane() {
    return UserDataManager::sharedUserDataManager()->getSelectPlaneId();
}

// Ownership is asked first, so a plane that is not owned is never at the top, whatever level is
// stored for it.
bool isAtTopLevel(int planeId) {
    const auto* planes = PlaneManager::getInstance();
    return planes->checkHaveBuyPlane(planeId) && planes->getPlaneLVById(planeId) >= kMaxPlaneLevel;
}

// Of the plane's next level, or of the plane itself while it is not owned.
_PlaneCostInfo nextCost(int planeId) {
    const auto* planes = PlaneManager::getInstance();
    // The level passed is the one being left: an owned plane at level 3 passes 3 and gets the
    // price of the step to 4. The value -1 stands for not owned and asks for the price of the
    // plane itself.
    return planes->getPlaneCostInfo(planeId, planes->checkHaveBuyPlane(planeId) ? planes->getPlaneLVById(planeId) : -1);
}

// Turns out and back by the same angle in three seconds, so a model that repeats it forever ends
// each round facing as it began.
Action bank(float degrees) {
    return sequence(rotateBy(1.5f, Vec3(0, degrees, 0)), rotateBy(1.5f, Vec3(0, -degrees, 0)));
}

}  // namespace

void MainLayer::initCarousel() {
    m_pageView = addChild(PageView::create(kPageSize), kZCarousel);
    m_pageView->setClipping(false);
    m_pageView->setAnchorPoint({0.5f, 0.5f});
    m_pageView->setPosition(popup::screenCentre() + Vec2(0, 70));
    // Pages are added in the order of plane ids, so a page's index is its plane's id.
    // pageChangeEvent and the arrow buttons use the one as the other.
    for (int planeId = 0; planeId < kPlaneCount; ++planeId) m_pageView->addPage(createPlanePage(planeId));
    m_pageView->onPageTurn(this, &MainLayer::pageChangeEvent);
    every(kStepSeconds, [this](float) { updateBullet(); });
}

Node* MainLayer::createPlanePage(int planeId) {
    auto* page = make<PlanePage>(kPageSize);
    Model* model = Model::create(STR_PLANE_FILE[planeId]);
    // A plane whose model does not load still gets its page, empty, so the pages after it keep
    // their indexes. Its entries in the model and launcher arrays then stay null.
    if (!model) return page;

    m_planeModels[planeId] = page->addChild(model, 4);
    model->setPosition({320, 230});
    model->setScale(12);
    // The tag carries the plane id to shootBullet, which is handed only the node and looks up the
    // launchers by it.
    model->setTag(planeId);
    // One round banks one way, plays the first clip, fires, waits six seconds, plays the second
    // clip and banks the other way. The shot sits after the first clip because a sequence starts a
    // step only when the one before has ended.
    model->run(forever(sequence(bank(55), playClip(0, 2), call([this, model] { shootBullet(model); }), delay(6),
                                playClip(2, 4), bank(-55))));
    m_planeLaunchers[planeId] = page->addChild(ShowLauncher::create(this, model, planeId));
    // The second launcher of a plane takes an id from the upper half of the range: plane 2 uses 2
    // and 2 + kPlaneCount.
    m_burstLaunchers[planeId] = page->addChild(ShowLauncher::create(this, model, planeId + kPlaneCount));
    return page;
}

void MainLayer::touchLeftButton(Ref*, TouchEventType type) {
    // Counts from the saved selection and only starts the scroll; pageChangeEvent stores the new
    // plane. On plane 0 the target would be -1, which is why updataInfo hides this button there.
    if (type == TouchEventType::Ended) m_pageView->scrollToPage(selectedPlane() - 1);
}

void MainLayer::touchRightButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) m_pageView->scrollToPage(selectedPlane() + 1);
}

void MainLayer::pageChangeEvent(Ref*, PageEventType) {
    const int page = m_pageView->getCurrentPage();
    auto* record = UserDataManager::sharedUserDataManager();
    record->setSelectPlaneId(page);
    record->saveUserData();
    // The slide shows the new plane's figures halfway, not as it starts.
    m_shownState.markShown();
    // Until markUiOpened has run, the figures change at once and no panel is moved.
    if (!m_isUiOpened) return updataInfo();
    if (page == m_lastPanelPage) return;

    // Noted before the slide starts, so a further event for the same page cannot start a second
    // slide on top of the first.
    m_lastPanelPage = page;
    // The panel drops 300 in 0.22 seconds, is refilled at the bottom and rises by the same amount.
    // The refill reads the selection at that moment, and it also rewrites the plane bar, which has
    // just reached its far point at 0.21 seconds. The two times belong together.
    m_attributePanel->run(
        sequence(moveBy(0.22f, {0, -300}), call([this] { refreshInfoCallback(); }), moveBy(0.22f, {0, 300})));
    m_planeBar->run(sequence(moveBy(0.21f, {-300, 0}), moveBy(0.21f, {300, 0})));
    GameUtils::playEffect("select.ogg");
}

void MainLayer::updataInfo() {
    const int planeId = selectedPlane();
    const auto* planes = PlaneManager::getInstance();
    const int gold = UserDataManager::sharedUserDataManager()->getGoldCount();
    // Has to be set before the show functions below, as showAttributes and showPlaneBar take their
    // figures from m_planeInfo and do not look them up again.
    m_planeInfo =
        planes->checkHaveBuyPlane(planeId) ? planes->getPlaneInfoById(planeId) : planes->getMaxPlaneInfoById(planeId);
    // An entry scrolls the carousel to the page it shows already; its arrival is then no turn.
    m_lastPanelPage = planeId;

    m_lblGoldCount->setText(std::to_string(gold));
    m_btnLeft->setVisible(planeId > 0);
    m_btnRight->setVisible(planeId < kPlaneCount - 1);
    m_iconSkillNotice->setVisible(checkCanUpdateSkill(gold));
    showAttributes();
    showBuyButton();
    showExpeditionLock();
    showPlaneBar();
    showGiftIcon();
}

void MainLayer::showAttributes() {
    const auto show = [](LoadingBar* bar, float percent, Text* label, float bonus) {
        bar->setPercent(percent);
        // The bonus is a fraction: a growth of 0.05 at level 4 comes in as 0.2 and reads "+20%".
        label->setText(fmt::format("+{:.0f}%", bonus * 100));
    };
    const _PlaneInfo& plane = m_planeInfo;
    const auto level = static_cast<float>(plane.level);
    // The weight scales only the bar, not the label: an attack of 100 fills 12.5 percent, but 37.5
    // percent for the plane with id 3.
    const float attackWeight = plane.id == 3 ? 6 : 2;
    show(m_barPower, plane.attack * attackWeight / 16, m_lblPower, plane.base.attackGrowth * level);
    show(m_barHp, plane.hp / 80, m_lblHp, plane.base.hpGrowth * level);
    show(m_barScore, plane.scoreBonus * 100, m_lblScore, plane.scoreBonus);
    show(m_barGold, plane.goldBonus * 100, m_lblGold, plane.goldBonus);
}

void MainLayer::showBuyButton() {
    const int planeId = selectedPlane();
    const bool owned = PlaneManager::getInstance()->checkHaveBuyPlane(planeId);
    const bool complete = isAtTopLevel(planeId);
    const _PlaneCostInfo cost = nextCost(planeId);
    // False at the top level and for planes that come in a pack, so the price, its icon and both
    // the buy and upgrade texts are hidden together.
    const bool priced = !complete && cost.payType == PayType::Gold;

    m_btnBuy->setEnabled(!complete);
    m_btnBuy->child("text_maxlv")->setVisible(complete);
    m_btnBuy->child("text_update")->setVisible(priced && owned);
    m_btnBuy->child("text_ buy")->setVisible(priced && !owned);
    m_btnBuy->child("shine")->setVisible(!complete);
    m_imgCollectText->setVisible(cost.payType == PayType::Pack);
    m_imgCostType->setVisible(priced);
    m_lblCost->setVisible(priced);
    m_lblCost->setText(std::to_string(static_cast<int>(cost.price)));
}

void MainLayer::showExpeditionLock() {
    const auto* record = UserDataManager::sharedUserDataManager();
    // This refresh also grants the mode, once enough stages are passed and it is still locked. The
    // lock is read again below, after the gift, so that the gift can show in the same refresh.
    if (record->getPassId() >= kStagesForExpedition && record->getUnlock() == 0) store::give(item::kExpeditionMode, 1);
    const bool open = record->getUnlock() > 0;
    m_lockIcon->setVisible(!open);
    if (open) m_modePanel->child("btn_mode_1")->child("Image_39")->setColor(kWhite);
}

void MainLayer::showPlaneBar() {
    const int planeId = selectedPlane();
    // Levels are shown counting from one: level 3 of 10 reads "4/10". The cap keeps level 10 from
    // reading "11/10".
    const int shownLevel = std::min(m_planeInfo.level + 1, m_planeInfo.maxLevel);
    m_lblLevel->setText(fmt::format("{}/{}", shownLevel, m_planeInfo.maxLevel));
    // A plane not owned shows the figures of its top level, and says so.
    m_planeBar->child("preview")->setVisible(!PlaneManager::getInstance()->checkHaveBuyPlane(planeId));
    m_lblAttack->setText(std::to_string(PlaneManager::getInstance()->getFight(planeId)));
    m_lblProperty->setText(ResMgr::getInstance()->getString(fmt::format("planeproperty_{}", planeId)));
    // The pictures are numbered from one and the property strings from zero, so plane 0 uses
    // text_plane1_name.png but planeproperty_0.
    m_imgName->setPicture(fmt::format("text_plane{}_name.png", planeId + 1));
}

bool MainLayer::checkCanUpdateSkill(int gold) const {
    const _PlaneSkillLv levels = PlaneManager::getInstance()->getPlaneSkillLVById();
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // The level indexes the row of costs, so the level check must stay first: a skill at
        // kMaxSkillLevel has no further step to price. One affordable skill is enough for the
        // badge.
        if (levels[skill] < kMaxSkillLevel && gold >= skillCostInfo[skill][levels[skill]]) return true;
    }
    return false;
}

void MainLayer::touchBuyButton(Ref*, TouchEventType type) {
    // While the panel slides, the button may still be enabled for the plane that was selected before.
    if (type != TouchEventType::Ended || isAtTopLevel(selectedPlane())) return;
    const _PlaneCostInfo cost = nextCost(selectedPlane());
    if (cost.payType == PayType::Pack) return openShopNow(item::kAllPlanesPack);

    auto* record = UserDataManager::sharedUserDataManager();
    // Gold equal to the price is enough. With less, the gold offer opens and nothing is taken.
    if (static_cast<float>(record->getGoldCount()) < cost.price) return showShop(Shop::Gold);
    record->removeGoldCount(static_cast<int>(cost.price));
    openShopNow(cost.itemId);
}
