/*
 * Lists six skills with their levels and prices, and sells levels for gold or as a pack.
 * updateInfo() takes a snapshot of levels and gold and paints all rows from it; update() repeats
 * this whenever the watched state changes, so a purchase needs no call back to the popup. A tap is
 * traced to its skill by the button's tag, then handed to PurchaseLayer. The popup can be opened
 * from several scenes, and the back button acts by where it is.
 */
#include "scene/PlaneUpdateLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "data/Codes.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scene/GuideLayer.h"
#include "scene/Popup.h"
#include "scene/ScoreLayer.h"
#include "services/GameGUIReader.h"
#include "services/ResMgr.h"
#include "shop/PurchaseLayer.h"

using namespace engine;

namespace {

// The layout's tags of each skill's two buttons.
using ButtonTags = std::array<int, kSkillCount>;
// A tag's place in the array is the skill's index, so both arrays must keep the order of the
// skills.
constexpr ButtonTags kGoldButtonTags{43, 76, 106, 121, 136, 151};
constexpr ButtonTags kPackButtonTags{44, 79, 109, 124, 139, 154};

constexpr float kSlideIn = 615;

// Gives the index of the sender's tag: 121 among the gold buttons is skill 3. A null sender, one
// that is not a Node, or an unlisted tag gives nullopt.
std::optional<int> skillOf(const Ref* sender, const ButtonTags& tags) {
    const auto* button = dynamic_cast<const Node*>(sender);
    const auto found = button ? std::ranges::find(tags, button->getTag()) : tags.end();
    if (found == tags.end()) return std::nullopt;
    return static_cast<int>(found - tags.begin());
}

int goldBalance() {
    return UserDataManager::sharedUserDataManager()->getGoldCount();
}

bool isFrontEnd(const Scene* scene) {
    const auto tag = static_cast<NodeTag>(scene->getTag());
    // A scene without a tag counts as front end too.
    return tag == NodeTag::HubScene || tag == NodeTag::StageMapScene || scene->getTag() == kNoTag;
}

}  // namespace

bool PlaneUpdateLayer::init() {
    // Without its layout the popup would take every touch and offer no way out, so it does not open.
    m_rootWidget = addChild(GameGUIReader::tryLoad("PopUI_Update.ExportJson"));
    if (!m_rootWidget) return false;
    setTag(NodeTag::SkillUpgrades);
    swallowTouches();
    m_rootWidget->setPosition({5, 5});
    m_rootWidget->child<ImageView>("pop_main_bg")->enableNineSlice();
    for (int skill = 0; skill < kSkillCount; ++skill) {
        popup::bind(itemOf(skill), "btn_buy_gold", this, &PlaneUpdateLayer::touchBuyGoldButton);
        popup::bind(itemOf(skill), "btn_buy_rmb", this, &PlaneUpdateLayer::touchBuyRmbButton);
    }
    popup::bind(m_rootWidget, "pop_update_btn_back", this, &PlaneUpdateLayer::touchBackButton);
    updateInfo();
    startUpdates();

    popup::snapOpen(this);
    // The guide is carried on from step 22 to 23 here, and from 25 to 26 by the back button.
    if (UserDataManager::sharedUserDataManager()->getGuideIdx() == 22) {
        addChild(GuideLayer::createWithIdx(this, 23), popup::kZOrder);
    }
    showMoveAni();
    return true;
}

int PlaneUpdateLayer::getCostInfo(int skill, int level) {
    // `level` is the level already held, so a skill at 0 reads entry 0. updateItem() also asks for
    // skills at the top, and the limit keeps those from reading past entry kMaxSkillLevel - 1.
    return skillCostInfo[skill][std::min(level, kMaxSkillLevel - 1)];
}

Widget* PlaneUpdateLayer::itemOf(int skill) const {
    // Skills count from 0 and the layout's items from 1: skill 0 is item_1.
    return m_rootWidget->child("scroll_view")->child<Widget>(fmt::format("item_{}", skill + 1));
}

void PlaneUpdateLayer::showMoveAni() {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // The rows slide in one after another: skill 5 starts after 0.5 s and arrives at 0.7 s.
        // The move is relative, so it must run only once, and the layout has to hold the rows
        // kSlideIn left of their final places.
        itemOf(skill)->run(sequence(delay(0.1f * static_cast<float>(skill)), sineOut(moveBy(0.2f, {kSlideIn, 0}))));
    }
}

// Nothing tells the popup that a gold pack has arrived, or a level by another way than its own buttons.
void PlaneUpdateLayer::update(float) {
    if (m_shownState.hasChanged()) updateInfo();
}

void PlaneUpdateLayer::updateInfo() {
    m_shownState.markShown();
    m_skillLv = PlaneManager::getInstance()->getPlaneSkillLVById();
    // Levels and gold are read together, so the rows all show the same moment.
    m_shownGold = goldBalance();
    m_rootWidget->child<Text>("label_gold")->setText(std::to_string(m_shownGold));
    for (int skill = 0; skill < kSkillCount; ++skill) updateItem(skill);
}

void PlaneUpdateLayer::updateItem(int skill) {
    const int level = m_skillLv[skill];
    const int price = getCostInfo(skill, level);
    Widget* item = itemOf(skill);

    auto* goldButton = item->child<Widget>("btn_buy_gold");
    auto* priceLabel = goldButton->child<Text>("lable_gold_count");
    // Only a tint: the button stays enabled when the gold falls short, so that a tap can lead to
    // the shop.
    goldButton->setColor(m_shownGold >= price ? kWhite : popup::kUnavailableTint);
    priceLabel->setText(std::to_string(price));
    // Nothing here shows the price again, so this relies on levels not falling while the popup is
    // open.
    if (level >= kMaxSkillLevel) {
        goldButton->child("icon")->setVisible(false);
        priceLabel->setVisible(false);
        goldButton->child("text_maxlv")->setVisible(true);
        goldButton->setEnabled(false);
        item->child<Widget>("btn_buy_rmb")->setEnabled(false);
    }

    if (skill == kSkillWingPlane) {
        // The text alternates with the level: 0 and 2 use the first, 1 and 3 the second.
        const char* key = level % 2 == 0 ? "skill_wing_des_1" : "skill_wing_des_2";
        item->child<Text>("update_text_item")->setText(ResMgr::getInstance()->getString(key));
    }
    for (int piece = 1; piece <= kMaxSkillLevel; ++piece) {
        // At level 2 the pieces 1 and 2 are shown and the rest hidden.
        item->child(fmt::format("item_baricon_{}", piece))->setVisible(piece <= level);
    }
}

void PlaneUpdateLayer::touchBuyGoldButton(Ref* sender, TouchEventType type) {
    const auto skill = skillOf(sender, kGoldButtonTags);
    if (type != TouchEventType::Ended || !skill) return;
    const int price = getCostInfo(*skill, m_skillLv[*skill]);
    // Asks for the balance afresh instead of using m_shownGold. Gold equal to the price is enough;
    // with 500 against a price of 800 the shop opens and nothing is taken.
    if (goldBalance() < price) return showShop(Shop::Gold);
    UserDataManager::sharedUserDataManager()->removeGoldCount(price);
    addChild(PurchaseLayer::create(this, item::kSkillLevels[*skill]));
}

void PlaneUpdateLayer::touchBuyRmbButton(Ref* sender, TouchEventType type) {
    // The tag only confirms that a pack button was tapped; the same pack is offered for every
    // skill.
    if (type != TouchEventType::Ended || !skillOf(sender, kPackButtonTags)) return;
    addChild(PurchaseLayer::create(this, item::kAllLevelsPack));
}

void PlaneUpdateLayer::showShop(Shop kind) {
    if (kind == Shop::Gold) PurchaseLayer::open(this, item::kSuperGoldPack);
}

void PlaneUpdateLayer::touchBackButton(Ref*, TouchEventType type) {
    // Without a parent the popup has already been closed, so a late tap is dropped.
    if (type != TouchEventType::Ended || !getParent()) return;
    // Away from the front end, and not over a ScoreLayer, going back means leaving for the root
    // scene.
    if (!isFrontEnd(director().getRunningScene()) && !dynamic_cast<ScoreLayer*>(getParent())) {
        director().popToRootScene();
    } else if (UserDataManager::sharedUserDataManager()->getGuideIdx() == 25) {
        // Added to the parent, as a child of the popup would go with it in removeSelf(), which
        // therefore also comes after the last use of getParent().
        getParent()->addChild(GuideLayer::createWithIdx(this, 26), popup::kZOrder);
    }
    removeSelf();
}
