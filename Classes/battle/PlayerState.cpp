// What hits, pickups, the shield, the sprint and a revive do to the plane, and how each looks.
#include <fmt/format.h>

#include "battle/BattleAssets.h"
#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Player.h"
#include "battle/Wingman.h"
#include "data/ParamManager.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "engine/base/Notifications.h"
#include "engine/ui/ProgressBar.h"
#include "services/GameMenuItem.h"
#include "services/GameUtils.h"
#include "services/PlatBridge.h"
#include "services/PublicApi.h"

using namespace engine;

namespace {

// Four green crystals fill it, or 40 purple ones; with the VIP bonus 34 purple ones are enough.
constexpr float kCrystalCapacity = 40;
constexpr float kVipCrystalBonus = 0.2f;
constexpr float kHealedShare = 0.2f;
constexpr int kCrystalGuideStep = 33;

HudLayer& hud() {
    return *HudLayer::getInstance();
}

const UserDataManager& user() {
    return *UserDataManager::sharedUserDataManager();
}

}  // namespace

// Returns true only for the hit that kills. A beginner's fatal hit in a stage is taken back before
// the bar moves, but it still shakes the screen and starts the second of hurt protection.
bool Player::hurt(float damage) {
    if (isProtect || isHurtProtect || isSprint || battlefield().getIsKillUsing()) return false;
    const float before = hp;
    hp -= damage;
    // A beginner cannot die in a stage.
    if (hp <= 0 && !user().isUpdateGuideDone() && !LoadingScene::isExpedition()) hp = before;
    showHit();
    playAnimHpView(before, hp);
    isHurtProtect = true;
    run(sequence(delay(1), call([this] { endHurtProtect(); })));
    PlatBridge::vibrate(500);
    // The plane stays dead until doRelive, so the test of alive keeps a later hit from posting the
    // revive notification again.
    if (hp > 0 || !alive) return false;
    die();
    return true;
}

void Player::showHit() {
    Node* flash = hud().getParent()->getChildByTag(NodeTag::DamageFlash);
    flash->setVisible(true);
    // The flash takes 0.4 seconds and the shake 0.2, so both are over before hurt protection ends
    // and another hit can start them. The shake must end at scale 1, or the battlefield would stay
    // enlarged.
    flash->run(sequence(fadeTo(0.2f, 160), fadeOut(0.2f), call([flash] { hideWarningLayer(flash); })));
    battlefield().run(sequence(scaleTo(0.05f, 1.2f), scaleTo(0.05f, 1.3f), scaleTo(0.05f, 1.2f), scaleTo(0.05f, 1)));
}

void Player::playAnimHpView(float from, float to) {
    ProgressBar* bar = hud().getHPView();
    // A heal can come while the bar still moves from a hit. Only one action may drive it, or the
    // two would pull it to different ends.
    bar->stopAllActions();
    bar->run(progressFromTo(0.5f, PublicApi::hp2percent(from, maxHp), PublicApi::hp2percent(to, maxHp)));
    to < maxHp / 2 ? hud().showBloodAnim() : hud().stopBloodAnim();
}

void Player::die() {
    alive = false;
    GameLayer::isDie = true;
    // hurt has just set the bar moving, and that action would overwrite the 0.
    hud().getHPView()->stopAllActions();
    hud().getHPView()->setPercent(0);
    notifications().post(kReliveNotification);
}

void Player::doRelive(ReliveChoice choice) {
    // Comes first, so that hp is filled from the maxHp that holds after the change of plane.
    if (choice == ReliveChoice::SuperRevive) becomeSuperPlane();
    alive = true;
    hp = maxHp;
    hud().getHPView()->stopAllActions();
    hud().getHPView()->setPercent(100);
    hud().stopBloodAnim();
}

void Player::becomeSuperPlane() {
    LoadingScene::m_curPlaneId = kSuperPlaneId;
    LoadingScene::m_curPlaneLv = kSuperPlaneLv;
    takePlaneRow();
    updateMadAnim();
    loadModel(8, 0, 3);
    buildRunners(3);
    // Has to be forced: it passes planeId itself, so the comparison in updateWingman finds no
    // change of plane and would keep the old wing planes.
    updateWingman(true, planeId, kMaxSkillLevel);
    curFireLv = kMaxFireLv;
}

void Player::doGetItem(ItemKind kind) {
    switch (kind) {
        case ItemKind::PurpleCrystal:
        case ItemKind::GreenCrystal:
            GameUtils::playEffect("eat_crystal.ogg");
            return addCrystal(kind == ItemKind::GreenCrystal ? 10 : 1);
        case ItemKind::FirePower:
            // At the top fire level the pickup starts or renews a frenzy instead.
            if (curFireLv >= kMaxFireLv) return startFrenzy();
            ++curFireLv;
            return battlefield().showTextEffect(TextEffectId::FireUp);
        case ItemKind::Frenzy: return startFrenzy();
        case ItemKind::Life:
            battlefield().showTextEffect(TextEffectId::Heal);
            // Stores the new hp and hands back the old one for the bar. With a maxHp of 1000, 500
            // becomes 700, while 900 stops at 1000.
            const float before = std::exchange(hp, std::min(hp + kHealedShare * maxHp, maxHp));
            return playAnimHpView(before, hp);
    }
}

void Player::startFrenzy() {
    // Zero means that no frenzy runs; shootMad clamps the time to exactly 0 for this test. A
    // pickup during a frenzy sets the time back to its full length and adds nothing to it. A
    // sprint already shows the flame.
    if (frenzyTime == 0) {
        GameUtils::playEffect("plane_change.ogg");
        if (!isSprint) playMadAnim();
    }
    frenzyTime = ParamManager::getCrazyDurTime(LoadingScene::m_planeSkillLv[kSkillBurst]);
    battlefield().showTextEffect(TextEffectId::Frenzy);
}

void Player::addCrystal(int count) {
    crystalCharge += count;
    if (user().getIsVip()) crystalCharge += kVipCrystalBonus * count;
    if (crystalCharge >= kCrystalCapacity) {
        // What goes over the capacity is dropped: 38 and 10 more leave 0, not 8.
        crystalCharge = 0;
        after(0, [this] { shootSkill(); }, "burst");
        hud().showFullAnim();
        if (!user().isTipGuideDone()) hud().showGuideLayer(kCrystalGuideStep);
    }
    hud().getCrystalView()->setPercent(crystalCharge * 100 / kCrystalCapacity);
}

void Player::startProtect() {
    isProtect = true;
    if (!isSprint) playProtectAnim();
    // A second press during the shield would start a second timer, and the first one would then
    // end the new shield early.
    hud().getMenuProtect()->setEnabled(false);
    const float seconds = ParamManager::getProtectDurTime(LoadingScene::m_planeSkillLv[kSkillProtect]);
    run(sequence(delay(seconds), call([this] { endProtect(); })));
}

void Player::endProtect() {
    isProtect = false;
    hud().updateSkillBtn(0, SkillButtonId::Shield);
    // During a sprint the shield stays in sight, and stopSprintAnim takes it down once isProtect
    // is false.
    if (!isSprint) stopProtectAnim();
}

void Player::startSprint() {
    isSprint = true;
    enableShoot = false;
    playSprintAnim();
}

void Player::stopSprint() {
    isSprint = false;
    enableShoot = true;
    stopSprintAnim();
}

void Player::playFlyIntoAnim() {
    const Action spin = sineOut(rotateBy(1.7f, {0, 720, 0}));
    model->run(spin);
    for (Wingman* wingman : wingmen) wingman->run(spin);
}

std::vector<Picture> Player::flameFrames(int id) {
    // The sheet has to be loaded before its pictures can be found by name. Plane 3 uses
    // mad_3_0.png to mad_3_3.png.
    frames().addSheet(fmt::format("mad/mad_plane_{}.plist", id));
    std::vector<Picture> pictures;
    for (int frame = 0; frame < 4; ++frame) pictures.push_back(findPicture(fmt::format("mad_{}_{}.png", id, frame)));
    return pictures;
}

void Player::updateMadAnim() {
    const std::vector<Picture> pictures = flameFrames(planeId);
    flameAnimation = animate(pictures, 0.05f);
    // The sprite is made once and gets new pictures when the plane changes. This must have run
    // before any frenzy or sprint, as transform uses the flame without a null check.
    if (!flame) flame = addChild(Sprite::create(pictures.front()), 0);
    flame->stopAllActions();
    flame->setPicture(pictures.front());
    flame->setPosition({0, 105});
    flame->setVisible(false);
}

// Folding back takes longer than unfolding, and must not outlast a frenzy that starts meanwhile.
void Player::transform(const Action& clip) {
    model->stopActionByTag(ActionTag::Clip);
    model->run(clip.tagged(ActionTag::Clip));
    // Ends the endless flicker, which would otherwise go on under a hidden flame or beside a new
    // one.
    flame->stopAllActions();
}

void Player::playMadAnim() {
    transform(transformClip);
    flame->setVisible(true);
    // Runs the frames 0 1 2 3 and back 3 2 1 0, so the loop closes without a jump.
    flame->run(forever(sequence(flameAnimation, flameAnimation.reversed())));
}

void Player::playEndMadAnim() {
    transform(transformBackClip);
    flame->setVisible(false);
}

void Player::playProtectAnim() {
    if (!shieldEffect) {
        shieldEffect = addChild(createAnimation("effect/protect"), 4000);
        shieldEffect->setSpeedScale(0.5f);
        shieldEffect->setScale(1.4f);
    }
    shieldEffect->setVisible(true);
    shieldEffect->play("baohudun");
}

void Player::stopProtectAnim() {
    // The effect is only made when a shield is first shown.
    if (!shieldEffect) return;
    shieldEffect->setVisible(false);
    shieldEffect->stop();
}

void Player::playSprintAnim() {
    // A sprint borrows the looks of the frenzy and the shield, and starts only those not already
    // on show. stopSprintAnim asks the same questions again, so a frenzy or shield that began
    // during the sprint keeps its look afterwards.
    if (frenzyTime <= 0) playMadAnim();
    if (!isProtect) playProtectAnim();
}

void Player::stopSprintAnim() {
    if (frenzyTime <= 0) playEndMadAnim();
    if (!isProtect) stopProtectAnim();
}
