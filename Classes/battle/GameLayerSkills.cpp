// The shield, the strike, the announcements and the answer to the revive popup.
#include "GameControllers.h"
#include "battle/BattleAssets.h"
#include "battle/Explosions.h"
#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "battle/Player.h"
#include "data/ItemIds.h"
#include "data/ParamManager.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "services/GameMenuItem.h"
#include "services/GameUtils.h"
#include "store/Store.h"

using namespace engine;

namespace {

// The rows of kTextEffects are indexed by TextEffectId, so they must keep that enum's order. On a
// screen 1000 high, a height of 0.11 lies 55 above the centre.
struct TextEffect {
    const char* animation;
    float x;
    float height;  // a share of the way from the centre to the top
};

// clang-format off
constexpr std::array<TextEffect, 7> kTextEffects{{
    {"textEffect/baozou",            0, 0.11f},
    {"textEffect/wudihudun",         0, 0.11f},
    {"textEffect/bisha",             0, 0.11f},
    {"textEffect/huolitisheng",      0, 0.11f},
    {"textEffect/jinggao",         -45, 0.11f},
    {"textEffect/shengminghuifu",    0, 0.11f},
    {"textEffect/piaowenzi",      -245,  0.5f},
}};
// clang-format on

}  // namespace

// With no charge left it offers a pack instead.
bool GameLayer::spendCharge(SkillButtonId skill) {
    // Once the plane has flown out nothing may be spent, and both skills rely on this check before
    // they use the player.
    if (!player) return false;
    const bool isStrike = skill == SkillButtonId::Kill;
    const char* charge = isStrike ? item::kStrikeCharge : item::kShieldCharge;
    // What would remain after this use: a balance of 1 gives 0, which is spent and then brings up
    // the supply tip, while a balance of 0 gives -1 and ends in the offer.
    const int left = store::balance(charge) - 1;
    if (left < 0) {
        hudLayer->showPurchaseLayer(skill, false);
        return false;
    }
    store::take(charge, 1);
    (isStrike ? hudLayer->getLblKill() : hudLayer->getLblProtect())->setText(std::to_string(left));
    GameUtils::playEffect(isStrike ? "skill_kill.ogg" : "skill_protect.ogg");
    if (left == 0) hudLayer->showSupplyTips(skill);
    return true;
}

// Of the two skills only the shield is announced: the strike's darkness says enough.
void GameLayer::doSkillProtect() {
    if (!spendCharge(SkillButtonId::Shield)) return;
    showTextEffect(TextEffectId::Shield);
    player->startProtect();
}

void GameLayer::doSkillKill() {
    if (!spendCharge(SkillButtonId::Kill)) return;
    hudLayer->getMenuKill()->setEnabled(false);
    run(sequence(delay(5), call([this] { endKillSkill(); })));
    isKillUsing = true;
    darkenField();
    // Lifts the plane above the mask, so that it stays visible in the dark. endKillSkill puts it
    // back.
    player->setZOrder(kStrikingPlaneZ);

    const Action afterBlast = sequence(delay(0.2f), call([this] { playKillAfterBlast(); }));
    killMask->run(
        sequence(fadeIn(2), call([this] { playKillBlast(); }),
                 together(fadeOut(2), sequence(delay(0.5f), call([this] { doSkillKillEnd(); })), repeat(afterBlast, 2)),
                 hide()));
}

void GameLayer::darkenField() {
    // The mask is made once and kept for later strikes. It is larger than the screen, centred
    // sideways and level with the bottom edge, so its spare height lies above the top.
    if (!killMask) {
        const Vec2 size = visibleSize() * Vec2(1.3f, 1.5f);
        killMask = addChild(ColorLayer::create(kBlack, 255), kStrikeZ);
        killMask->setContentSize(size);
        killMask->setPosition({-size.x / 2, -visibleSize().y / 2});
    }
    if (!killCharge) killCharge = addChild(createParticles("kill_xuli", kStrikeChargePicture), kStrikeZ);
    killMask->setVisible(true);
    // The last strike may have left another opacity, and the fade must start from clear.
    killMask->setOpacity(0);
}

Node* GameLayer::addBlast(std::string_view particles) {
    ParticleSystem* blast = addChild(createParticles(particles), kStrikeZ);
    blast->setScale(1.5f);
    // The blast takes itself off the field, so callers may adjust it at once but shouldn't keep
    // the pointer.
    blast->removeWhenFinished();
    return blast;
}

void GameLayer::playKillBlast() {
    // Two strikes that the tutorial has made overlap share one charge.
    if (killCharge) std::exchange(killCharge, nullptr)->removeFromParent();
    addBlast("kill_baozha");
    // A second copy at a right angle crosses the first.
    addBlast("kill_baozha")->setRotation(90);
    playKillAfterBlast();
}

void GameLayer::playKillAfterBlast() {
    addBlast("kill_baozha2");
}

// The skill's level is held as a store balance and picks the damage. Only enemies on the two
// active rosters are hit; those still flying in are on the show rosters and are passed over.
void GameLayer::doSkillKillEnd() {
    GameUtils::playEffect(kExplosionSound);
    const float damage = ParamManager::getSkillKillDamage(store::balance(item::kKillSkillLevel));
    for (const Roster<EnemyBase>* enemies : {&EnemyController::_normalEnemies, &EnemyController::_lastEnemies}) {
        // A hit can take an enemy off the roster, so the walk goes from the end, where a removal
        // doesn't shift the places still to come.
        walkBackwards(*enemies, [&](int i) {
            EnemyBase* enemy = (*enemies)[i];
            // False means that the enemy survived, and only then is the missile's hit shown; a
            // destroyed one is left to its own death.
            if (!enemy->hurt(damage)) EffectManager::createMissileHit(enemy->getPosition());
        });
    }
    BulletController::eraseAll();
}

void GameLayer::endKillSkill() {
    isKillUsing = false;
    hudLayer->updateSkillBtn(0, SkillButtonId::Kill);
    player->setZOrder(kPlaneZ);
}

void GameLayer::showTextEffect(TextEffectId id) {
    // A reference into the array, so that the node made below is stored there and the next
    // announcement of this kind replays it.
    Skeleton*& animation = textEffects[static_cast<int>(id)];
    if (!animation) {
        const TextEffect& effect = kTextEffects[static_cast<int>(id)];
        animation = addChild(createAnimation(effect.animation), kTextZ);
        animation->setPosition({effect.x, visibleSize().y / 2 * effect.height});
    }
    animation->play("stand");
    if (id == TextEffectId::Milestone) showMilestone();
}

void GameLayer::showMilestone() {
    if (!distLabel) {
        const float y = visibleSize().y / 4;
        distLabel = addChild(BitmapLabel::create("", kMilestoneFont), kTextZ);
        distLabel->setPosition({0, y - 52});
        distUnit = addChild(Sprite::create(kMilestoneUnitPicture), kTextZ);
        distUnit->setPosition({160, y - 76});
    }
    // Shows the mark and not the exact distance: 1012 is rounded down to 1000.
    distLabel->setText(std::to_string(milestoneAt(curDist)));
    // One action serves both nodes, so the number and its unit appear and vanish together.
    const Action showBriefly = sequence(show(), delay(1), hide());
    distLabel->run(showBriefly);
    distUnit->run(showBriefly);
}

void GameLayer::doRelive(ReliveChoice choice) {
    // Giving up leaves isDie set, so the wave director and the fight stay halted behind the
    // result.
    if (choice == ReliveChoice::GiveUp) return hudLayer->ShowGameOver();
    if (choice == ReliveChoice::SuperRevive) {
        LoadingScene::m_curPlaneLv = Player::kSuperPlaneLv;
        LoadingScene::m_planeSkillLv[kSkillBullet] = Player::kMaxFireLv;
    }
    // Lets update and gameMaster carry on from where the death stopped them.
    isDie = false;
    player->doRelive(choice);
}

// Where the delayed explosions of EffectManager arrive when their wait is over.
void GameLayer::createExplosionCB(Vec2 point) {
    EffectManager::createExplosion(point);
}

void GameLayer::createBigExplosionCB(Vec2 point) {
    EffectManager::createBigExplosion(point);
}
