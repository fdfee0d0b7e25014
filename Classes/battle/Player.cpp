// The plane's making and its flight.
#include "battle/Player.h"

#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Wingman.h"
#include "data/ParamManager.h"
#include "engine/Engine.h"
#include "engine/model/Model.h"
#include "services/GameMenuItem.h"

using namespace engine;

namespace {

constexpr char kTapTimer[] = "tap";
constexpr float kDoubleTapSeconds = 0.3f;
constexpr float kBarrelRollSwipe = 25;  // units sideways in one step
constexpr float kWingLagSeconds = 0.1f;
constexpr Vec2 kReach{150, 170};  // the hull, the wings and the flame, about the plane's point

}  // namespace

Player::Player() {
    s_pInstance = this;
}

Player::~Player() {
    // A newer plane may have taken the slot already, and its entry must stay.
    if (s_pInstance == this) s_pInstance = nullptr;
}

bool Player::init() {
    // Comes first: loadModel needs planeId, and fillHp needs the row and the level.
    takePlaneRow();
    curFireLv = LoadingScene::m_planeSkillLv[kSkillBullet];
    if (!loadModel(5.2f, 1, 2)) return false;
    initLauncher();
    updateMadAnim();
    radius = 10;
    drawArea();
    fillHp();
    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                     .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    return true;
}

GameLayer& Player::battlefield() const {
    return static_cast<GameLayer&>(*getParent());
}

void Player::takePlaneRow() {
    planeId = LoadingScene::m_curPlaneId;
    curPlaneLv = LoadingScene::m_curPlaneLv;
    planeRow = ParamManager::getPlayerPlaneInfo(planeId);
    trailOffset = {0, planeId == 0 ? -30 : -50};
}

bool Player::loadModel(float scale, int z, float transformSeconds) {
    // The new model is loaded before the old one goes, so a failure leaves the old one in use. On
    // a swap it takes over the old rotation, so that the plane does not jump.
    Model* body = addChild(Model::create(STR_PLANE_FILE[planeId]), z);
    if (!body) return false;
    body->setScale(scale);
    if (model) {
        body->setRotation3D(model->getRotation3D());
        model->removeFromParent();
    }
    model = body;
    // The hull and wings, and the flame behind them: the window's messages and the tutorial's speech keep clear of it.
    setUse(Use::Read, {-kReach / 2.f, kReach});
    rollState = Roll::None;  // a barrel roll has gone with the old model
    transformClip = playClip(0, transformSeconds);
    transformBackClip = playClip(2, 4);
    return true;
}

void Player::fillHp() {
    // With base 100, growth 0.1 and level 5 this is 100 x 1.5 = 150, or 300 with the boost. Level
    // 0 gives the base.
    hp = maxHp = planeRow->baseHp * (curPlaneLv * planeRow->hpGrowth + 1) * (LoadingScene::m_isBuyScoreAdd ? 2 : 1);
}

Rect Player::flightBox() {
    const Vec2 reach(300, visibleSize().y / 2 - 100);
    return {-reach, 2.f * reach};
}

Vec2 Player::getFightPosition() const {
    return battlefield().toFightSpace(getPosition());
}

void Player::setPosition(Vec2 position) {
    if (position == getPosition()) return;
    AirCraft::setPosition(position);
    for (Node* follower : {trail, emissionPart}) {
        if (follower) follower->setPosition(position + trailOffset);
    }
    // The slot is worked out now and taken up 0.1 seconds later, so the wingmen trail the plane.
    // The early return above keeps calls without movement from starting such actions.
    for (int i = 0; i < std::ssize(wingmen); ++i) wingmen[i]->run(sequence(delay(kWingLagSeconds), place(wingSlot(i))));
}

// Close to 1 in level flight, and close to 0 at the steepest roll.
float Player::rollFreedom() const {
    return s_rollReturnThreshold - std::abs(targetAngle) / s_maxRoll;
}

void Player::update(float dt) {
    // The lean dies away by itself, slowest at the steepest roll, where rollFreedom is near 0.
    targetAngle = std::clamp(targetAngle * (1 - dt * s_returnSpeed * rollFreedom()), -s_maxRoll, s_maxRoll);
    const Vec3 lean(std::abs(targetAngle) * 0.15f, targetAngle, 0);
    // During a barrel roll the action owns the model's rotation, and writing the lean here would
    // overwrite it at each update. The wingmen do not roll, so they go on leaning.
    if (rollState == Roll::None) model->setRotation3D(lean);
    for (Wingman* wingman : wingmen) wingman->setRotation3D(lean);
}

bool Player::onTouchBegan(const Touch&) {
    if (isEndControl) return true;
    // The first tap sets the flag and starts the timer. A second one within 0.3 seconds clears the
    // flag and stops the timer, so that resetClickedData does not report a single tap as well.
    tapPending = !tapPending;
    if (tapPending) {
        after(
            kDoubleTapSeconds, [this] { resetClickedData(); }, kTapTimer);
    } else {
        stopTimer(kTapTimer);
        doubleClickEvent();
    }
    return true;
}

void Player::resetClickedData() {
    if (std::exchange(tapPending, false)) singleClickEvent();
}

void Player::doubleClickEvent() {
    if (battlefield().getHudLayer()->getMenuKill()->isEnabled()) battlefield().doSkillKill();
}

void Player::onTouchMoved(const Touch& touch) {
    if (isEndControl) return;
    startAccAnim(touch.delta().x);
    targetAngle += touch.delta().x * s_rollSpeed * rollFreedom();
    setPosition(glm::clamp(getPosition() + touch.delta(), flightBox().origin, flightBox().end()));
}

bool Player::startAccAnim(float dx) {
    const Roll wanted = dx > 0 ? Roll::Right : Roll::Left;
    if (std::abs(dx) <= kBarrelRollSwipe || rollState == wanted) return false;
    rollState = wanted;
    // Ends a roll the other way together with its callback, which would otherwise set rollState to
    // None in the middle of the new roll.
    model->stopActionByTag(ActionTag::BarrelRoll);
    const Action roll = backOut(rotateBy(1.5f, {0, dx > 0 ? 360 : -360, 0}));
    model->run(sequence(roll, call([this] { stopAccAnim(); })).tagged(ActionTag::BarrelRoll));
    return true;
}

void Player::stopAccAnim() {
    // Drops whole turns and fractions before update takes the rotation over again: 380.6 becomes
    // 20 and -380 becomes -20, as % keeps the sign.
    targetAngle = static_cast<float>(static_cast<int>(model->getRotation3D().y) % 360);
    rollState = Roll::None;
}
