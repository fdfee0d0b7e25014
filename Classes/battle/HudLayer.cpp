/*
 * Builds the battle's scene around one HUD node, which holds the battlefield as its child and lays
 * the bars, counts, buttons and popups over it. Values come in through the public setters, and
 * taps on the skill buttons go out to the battlefield. The pause, relive and game-over paths pause
 * the whole tree first and then add their popup to it, and resumeGame undoes that. Both ends of a
 * battle lead to a ScoreLayer; a win also writes the player's progress, once that layer has been
 * built.
 */
#include "battle/HudLayer.h"

#include <array>
#include <glm/common.hpp>

#include "battle/BattleAssets.h"
#include "battle/GameLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Player.h"
#include "data/ItemIds.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/base/Notifications.h"
#include "engine/base/Placement.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"
#include "scene/GiftIcon.h"
#include "scene/GuideLayer.h"
#include "scene/PauseLayer.h"
#include "scene/PointingHand.h"
#include "scene/RebornLayer.h"
#include "scene/ScoreLayer.h"
#include "scene/StartCountDownLayer.h"
#include "services/AnalyzeBridge.h"
#include "services/GameMenuItem.h"
#include "services/ToolsUtil.h"
#include "store/Store.h"

using namespace engine;

namespace {

// The popups' z of 100 tops this scale except for the guide at 200: the blood frame at 99 covers
// the buttons and counts but stays beneath a popup.
constexpr int kMenuZ = 30;
constexpr int kCountZ = 31;
constexpr int kTipZ = 40;
constexpr float kTipHandScale = 0.7f;  // the largest the supply tip's hand grows to as it pulses
constexpr float kLookAgain = 0.25f;    // seconds, for a plane that flies under the supply tip
constexpr float kSignGap = 2;          // between the supply tip's words and its hand
constexpr int kBloodZ = 99;
constexpr int kGuideZ = 200;
constexpr int kBoostGuideStep = 6;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 1};

template <class T>
T* put(Node& parent, T* node, Vec2 position, Vec2 anchor = kCentre, int z = 0) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return parent.addChild(node, z);
}

// What the player reads or touches: the window's messages keep clear of it.
template <class T>
T* read(T* node) {
    node->setUse(Node::Use::Read);
    return node;
}

// The caller supplies the pressed look; the disabled one is the normal picture darkened, so a
// button needs no third image. The wrapper drops the sender that the menu passes, since the
// actions here take none.
GameMenuItemSprite* createButton(const char* name, const char* picture, Node* selected, std::function<void()> action) {
    Sprite* disabled = Sprite::create(picture);
    disabled->setColor({122, 122, 122});
    auto* button =
        GameMenuItemSprite::create(Sprite::create(picture), selected, disabled, [action](Ref*) { action(); });
    button->setName(name);
    return read(button);
}

// The corner is (0, 0) for the bottom left and (1, 0) for the bottom right.
GameMenuItemSprite* createSkillButton(const char* name, const char* picture, Vec2 corner, std::function<void()> use) {
    Sprite* selected = Sprite::create(picture);
    selected->setScale(0.8f);
    GameMenuItemSprite* button = createButton(name, picture, selected, std::move(use));
    // The corner serves as both anchor and position, so the button lies wholly on screen: (1, 0)
    // puts its bottom right at the view's bottom right.
    button->setAnchorPoint(corner);
    button->setPosition(corner * visibleSize());
    return button;
}

Label* addChargeCount(Node& hud, float x, bool mirrored) {
    read(put(hud, Sprite::create("lbl_skill_bg.png"), {x, 27}, kCentre, kCountZ))->setFlippedX(mirrored);
    return read(put(hud, Label::create("0", 27, TextAlign::Centre), {x, 27}, kCentre, kCountZ));
}

// One cycle takes twice the given time, so pulse(0.5) repeats each second. It never ends by
// itself: whoever runs it has to stop the node's actions.
Action pulse(float secondsEachWay) {
    return forever(sequence(fadeOut(secondsEachWay), fadeIn(secondsEachWay)));
}

}  // namespace

// The flash layer lies at 7, over the HUD at 2, and starts with an opacity of 0, so it is there
// but unseen. The result is null when the HUD can't be made, as when its battlefield fails.
Scene* HudLayer::createScene() {
    Scene* scene = Scene::create();
    scene->setTag(NodeTag::BattleScene);
    scene->coverBeneath();
    HudLayer* hud = scene->addChild(create(), 2);
    if (!hud) return nullptr;
    hud->setTag(NodeTag::Hud);
    scene->addChild(ColorLayer::create({255, 0, 0}, 0), 7)->setTag(NodeTag::DamageFlash);
    return scene;
}

HudLayer::HudLayer() {
    instance = this;
}

HudLayer::~HudLayer() {
    // Another HUD may already have put itself in the instance by the time this one goes, and its
    // pointer must survive.
    if (instance == this) instance = nullptr;
    notifications().removeObservers(this);
}

// The order matters. The battlefield comes first because initButtons ends in updateSkillBtn, which
// asks gameLayer whether the strike is running. It is also the one step whose failure makes init
// fail.
bool HudLayer::init() {
    if (!initBattlefield()) return false;
    initBars();
    initScore();
    initButtons();
    initBossBar();
    // Clearing goes before observing, so that the relive handler registered next is not among what
    // is cleared.
    notifications().clear();
    notifications().observe(this, kReliveNotification, [this] { showGameRelive(); });
    initBloodFrame();
    openCountDown();
    initVipBtn();
    return true;
}

bool HudLayer::initBattlefield() {
    gameLayer = addChild(GameLayer::create(), 0);
    if (!gameLayer) return false;
    gameLayer->setTag(NodeTag::Battlefield);
    // The battlefield's origin lies at the middle of the view, so positions inside it count from
    // there.
    gameLayer->setPosition(visibleSize() / 2.f);
    gameLayer->setRotation3D({-10, 0, 0});
    gameLayer->setScale(1.6f);  // until the count-down zooms out
    return true;
}

void HudLayer::initBars() {
    const Vec2 hpCorner(142, 41), crystalCorner(5, visibleSize().y - 74);
    // The bar has z 1 and its picture z 0, so the bar is drawn over the picture, whatever the file
    // name suggests.
    hpView = put(*this, ProgressBar::create("hp_2.png"), hpCorner, kTopLeft, 1);
    read(put(*this, Sprite::create("hp_above_2.png"), hpCorner, kTopLeft));
    read(put(*this, Sprite::create("crystal_view_bg.png"), crystalCorner, kTopLeft));
    crystalView =
        put(*this, ProgressBar::create("crystal_view.png", ProgressBar::Fill::FromBottom), crystalCorner, kTopLeft);
    crystalView->setPercent(1);
    crystalFullAnim = addChild(createAnimation("effect/zishuijingman"), 2);
    crystalFullAnim->setPosition({38, visibleSize().y - 80});
}

void HudLayer::initScore() {
    const float top = visibleSize().y;
    read(put(*this, Sprite::create("right_top_ui_2.png"), {3, top - 5}, kTopLeft));
    put(*this, Sprite::create(LoadingScene::isExpedition() ? "text_dist.png" : "text_score.png"), {19, top - 22},
        kTopLeft);
    scoreLabel = put(*this, BitmapLabel::create("0", "GUI/num_title.fnt"), {100, top - 22}, kTopLeft);
}

void HudLayer::initButtons() {
    GameMenuItemSprite* pauseButton = createButton("btn_pause", "btn_pause.png", Sprite::create("btn_pause_sel.png"),
                                                   [this] { menuPauseCallback(); });
    pauseButton->setPosition(visibleSize() - 42.f);
    menuProtect = createSkillButton("btn_skill_protect", "btn_skill_protect.png", {1, 0},
                                    [this] { gameLayer->doSkillProtect(); });
    menuKill = createSkillButton("btn_skill_kill", "btn_skill_kill.png", {0, 0}, [this] { gameLayer->doSkillKill(); });
    addChild(Menu::create({pauseButton, menuProtect, menuKill}), kMenuZ);
    lblProtect = addChargeCount(*this, visibleSize().x - 116, true);
    lblKill = addChargeCount(*this, 116, false);
    // The buttons and both count labels must exist by now, since the refresh writes through them
    // without a null check.
    updateSkillBtn(0, SkillButtonId::Both);
}

// Both health bars share one place, and setBossHpBar decides which of them shows a value. The
// parts are built once, hidden, and reused whenever a boss bar is wanted.
void HudLayer::initBossBar() {
    const Vec2 middle(visibleSize().x / 2, visibleSize().y - 100), leftEnd = middle - Vec2(167, 0);
    bossHpBg = read(put(*this, Sprite::create("boss_hp_bar_bg.png"), middle));
    secBossHpBar = put(*this, ProgressBar::create("boss_hp_bar_2.png"), middle);
    firstBossHpBar = put(*this, ProgressBar::create("boss_hp_bar_1.png"), middle);
    bossIconBg = put(*this, Sprite::create("boss_hp_icon_bg.png"), leftEnd);
    bossIcon = put(*this, Sprite::create("boss_hp_icon.png"), leftEnd);
    setBossHpBarVisable(false);
}

void HudLayer::initBloodFrame() {
    bloodFrame = put(*this, Sprite::create("ui/blood_frame.png"), visibleSize() / 2.f, kCentre, kBloodZ);
    // Stretches the height alone: a view 1200 high gives 1200 / 960 = 1.25, while the width stays
    // as drawn.
    bloodFrame->setScaleY(visibleSize().y / 960);
    bloodFrame->setVisible(false);
}

void HudLayer::openCountDown() {
    const bool isStage = !LoadingScene::isExpedition();
    // The boost guide belongs to stages, so an expedition never teaches, even while the guide is
    // still undone.
    const bool teaches = isStage && !UserDataManager::sharedUserDataManager()->isItemGuideDone();
    StartCountDownLayer* countDown = addChild(StartCountDownLayer::create(isStage ? 1 : 0, teaches), kPopupZ);
    if (!teaches) return;
    // The count-down is halted before the guide opens on top of it, or it would run on while the
    // player reads.
    countDown->pauseCountDown();
    countDown->addChild(GuideLayer::createWithIdx(countDown, kBoostGuideStep), kPopupZ);
}

void HudLayer::setScoreLblValue(int value) {
    // Stores the new value and compares the old one in one step. An unchanged score returns here,
    // so repeated calls with the same number don't restart the label's bump.
    if (std::exchange(score, value) == value) return;
    scoreLabel->setText(std::to_string(value));
    scoreLabel->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

void HudLayer::showFullAnim() {
    crystalFullAnim->play("stand");
}

void HudLayer::showBloodAnim() {
    // May be called while the frame already pulses: the old fade is stopped so that two don't
    // fight over the opacity, which is then reset because the stop can catch it half faded.
    bloodFrame->stopAllActions();
    bloodFrame->setVisible(true);
    bloodFrame->setOpacity(255);
    bloodFrame->run(pulse(0.5f));
}

void HudLayer::stopBloodAnim() {
    bloodFrame->stopAllActions();
    bloodFrame->setVisible(false);
}

// A skill that is running keeps its button and count untouched, even when asked for by name.
// Otherwise the count is read afresh from the store and the button enabled, also at a balance of
// 0. Without a player the shield counts as not running.
void HudLayer::updateSkillBtn(int, SkillButtonId which) {
    updateVip();
    const auto refresh = [which](SkillButtonId skill, const char* charge, Label* count, MenuItem* button) {
        if (which != skill && which != SkillButtonId::Both) return;
        count->setText(std::to_string(store::balance(charge)));
        button->setEnabled(true);
    };
    const Player* player = Player::getInstance();
    if (!gameLayer->getIsKillUsing()) refresh(SkillButtonId::Kill, item::kStrikeCharge, lblKill, menuKill);
    if (!player || !player->getIsProtect())
        refresh(SkillButtonId::Shield, item::kShieldCharge, lblProtect, menuProtect);
}

void HudLayer::showSupplyTips(SkillButtonId which) {
    const bool isKill = which == SkillButtonId::Kill;
    if (!isKill && which != SkillButtonId::Shield) return;
    // Marks the tip as shown and returns if it already was. Each skill has its own flag, which
    // lasts as long as this HUD, so both tips can appear once.
    if (std::exchange(isKill ? killTipShown : shieldTipShown, true)) return;
    // The tip leaves in view the button it points at and all that the battle's screen states is read or touched
    // beneath it: the counts, the bars and the plane, which may fly under it.
    const Node* button = isKill ? menuKill : menuProtect;
    Sprite* sign = read(put(*this, Sprite::create("text_supply.png"), {}, {0.5f, 0}, kTipZ));
    sign->setName("supply_tip");
    sign->run(sequence(delay(5), removeSelf()));
    Sprite* hand = addChild(pointing_hand::create(), kTipZ);
    hand->setScale(kTipHandScale);
    // Eight pulses of 0.6 seconds take 4.8, just under the sign's 5. The timer below belongs to
    // the hand and so ends with it, before the sign it moves is removed.
    hand->run(sequence(repeat(sequence(scaleTo(0.3f, kTipHandScale), scaleTo(0.3f, 0.5f)), 8), removeSelf()));
    const auto lay = [this, button, sign, hand] {
        // The button has to be the first box, as kept.front() is what the hand points at.
        std::vector<Rect> kept{button->getUseBox()};
        // Both tips are hidden while the boxes are gathered, or they would count as things to
        // avoid and be driven from their own places.
        for (Node* tip : {static_cast<Node*>(sign), static_cast<Node*>(hand)}) tip->setVisible(false);
        std::ranges::copy(boxesInUse(*getParent()), std::back_inserter(kept));
        for (Node* tip : {static_cast<Node*>(sign), static_cast<Node*>(hand)}) tip->setVisible(true);
        // The hand's box is added last so that the words avoid it too. From here on the list must
        // not grow: a reference to its last element is held below, and growth could move it.
        kept.push_back(pointing_hand::pointAt(*hand, kept.front(), kept, kTipHandScale));
        // The words go by the hand, above it where that covers nothing, within the screen.
        const Rect& covered = kept.back();
        const Vec2 size = sign->getContentSize(), room = visibleSize() - size;
        // Clamping the lower left corner to the view less the sign's size keeps the sign whole:
        // 200 wide in a view of 640, its left edge stays within 0 to 440.
        const auto at = [&](Vec2 corner) { return Rect{glm::clamp(corner, Vec2(0), room), size}; };
        const Vec2 middle = covered.centre() - size / 2.f;
        // The candidates stand in order of preference: above the hand, right, left, below.
        const std::array places{at({middle.x, covered.end().y + kSignGap}), at({covered.end().x + kSignGap, middle.y}),
                                at({covered.origin.x - size.x - kSignGap, middle.y}),
                                at({middle.x, covered.origin.y - size.y - kSignGap})};
        const Rect& chosen = places[leastCovering(places, {{0, 0}, visibleSize()}, kept)];
        // The sign is anchored at the middle of its bottom edge, hence the centre's x with the
        // box's lower y.
        sign->setPosition({chosen.centre().x, chosen.origin.y});
    };
    lay();
    hand->every(kLookAgain, [lay](float) { lay(); });  // the hand goes before the words do
}

void HudLayer::setBossHpBarVisable(bool visible) {
    // Actions are stopped when showing as well as when hiding, so a second show doesn't stack
    // another turn and pulse on the icons.
    for (Node* part : std::initializer_list<Node*>{bossHpBg, firstBossHpBar, secBossHpBar, bossIcon, bossIconBg}) {
        part->setVisible(visible);
        part->stopAllActions();
    }
    if (!visible) return;
    bossIconBg->run(forever(rotateBy(1, 90)));
    bossIcon->run(pulse(1));
}

// Phase 0 moves the first bar and leaves the second as it was; any later phase empties the first
// and moves the second.
void HudLayer::setBossHpBar(int phase, float percent) {
    firstBossHpBar->setPercent(phase == 0 ? percent : 0);
    if (phase != 0) secBossHpBar->setPercent(percent);
}

Vec2 HudLayer::getTrueAniNamePos(const Node* animation, Vec2 offset) {
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::getTrueAniNamePos(animation, offset);
}

void HudLayer::pauseGame() {
    ToolsUtil::pauseNodeAndChildren(this);
}

void HudLayer::resumeGame() {
    // Charges or VIP status may have changed while a popup was open, so the buttons are refreshed
    // before play goes on.
    updateSkillBtn(1, SkillButtonId::Both);
    ToolsUtil::resumeNodeAndChildren(this);
}

void HudLayer::menuPauseCallback() {
    // The popup is made before the pause, so a failed creation leaves the battle running instead
    // of frozen with nothing to resume it.
    PauseLayer* popup = PauseLayer::create();
    if (!popup) return;
    pauseGame();
    addChild(popup, kPopupZ);
}

void HudLayer::showGuideLayer(int step) {
    if (!LoadingScene::isExpedition()) addChild(GuideLayer::createWithIdx(this, step), kGuideZ);
}

// Runs on the relive notification. The battle then stays paused until showGameReliveCB is called
// with the choice.
void HudLayer::showGameRelive() {
    pauseGame();
    addChild(RebornLayer::create(), kPopupZ);
}

void HudLayer::showGameReliveCB(ReliveChoice choice) {
    resumeGame();
    gameLayer->doRelive(choice);
}

// Unlike a loss, a win doesn't pause the tree; it stops the HUD's timers.
void HudLayer::ShowGameWin() {
    stopBloodAnim();
    stopAllTimers();
    // The result screen must still see the progress as it was before this win. It pays the battle's gold, which this
    // step commits together with the win.
    addChild(ScoreLayer::create(this, true, false, 0), kPopupZ);
    UserDataManager* user = UserDataManager::sharedUserDataManager();
    user->setFinishedCount(user->getFinishedCount() + 1);
    if (gameLayer->getSceneInfo()->stageInChapter == kStagesPerChapter) {
        user->setFinishedBossCount(user->getFinishedBossCount() + 1);
    }
    // Scene ids count from 0, so winning scene 0, reported as 1-1, stores 1, the id of the next
    // scene.
    user->setPassId(LoadingScene::m_curSceneId + 1);
    user->saveUserData();
    AnalyzeBridge::finishLevel(LoadingScene::_strSceneId.c_str());
}

void HudLayer::ShowGameOver() {
    stopBloodAnim();
    pauseGame();
    const bool isExpedition = LoadingScene::isExpedition();
    // The score goes to the result screen in an expedition, where it is the distance; a lost stage
    // passes 0.
    addChild(ScoreLayer::create(this, false, isExpedition, isExpedition ? score : 0), kPopupZ);
    AnalyzeBridge::failLevel(LoadingScene::_strSceneId.c_str());
}
