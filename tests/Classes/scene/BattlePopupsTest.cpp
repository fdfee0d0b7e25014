#include "OverlayTest.h"

namespace {

class Pause : public OverlayTest {
protected:
    void pause() {
        tap({600, 920});
        ASSERT_TRUE(find("PauseLayer"));
    }
};

TEST_F(Pause, HoldsTheBattleThroughAPackAndShowsItOnResuming) {
    playBattle();
    pause();
    tap({65, 50});
    tapTogether("btn_boom", "btn_protect");
    EXPECT_FALSE(battleRuns());
    EXPECT_EQ(store::balance(item::kStrikeCharge), 12);

    tap("pause_btn_go");
    EXPECT_FALSE(find("PauseLayer"));
    EXPECT_TRUE(battleRuns());
    EXPECT_EQ(hud().getLblProtect()->getText(), "12");
}

TEST_F(Pause, LeavingPaysNothingAndFreesTheBattle) {
    playBattle();
    hud().setScore(4800);
    const int goldBefore = gold();
    pause();
    tap("pause_btn_exit");
    ASSERT_TRUE(until("MainLayer", 0.1));
    step();
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(HudLayer::getInstance(), nullptr);
}

using Revive = OverlayTest;

TEST_F(Revive, TwoFingersSpendOneRevive) {
    give(item::kReviveCount, 2);
    give(item::kSuperReviveCount, 1);
    playBattle();
    beShotDown();
    EXPECT_EQ(textOf("left_num") + textOf("right_num"), "21");
    EXPECT_FALSE(battleRuns());
    tapTogether("btn_left", "btn_right");

    EXPECT_TRUE(battleRuns());
    EXPECT_FALSE(find("RebornLayer") || GameLayer::isDie);
    EXPECT_EQ(store::balance(item::kReviveCount), 1);
    EXPECT_EQ(store::balance(item::kSuperReviveCount), 1);
    EXPECT_EQ(LoadingScene::m_curPlaneId, 0);
}

TEST_F(Revive, AMissingSuperReviveComesWithThePackAndIsUsed) {
    playBattle();
    beShotDown();
    tap(centreOf(*find("right_label")));
    wait(0.1);

    EXPECT_TRUE(battleRuns());
    EXPECT_EQ(store::balance(item::kReviveCount), 2);
    EXPECT_EQ(store::balance(item::kSuperReviveCount), 0);
    EXPECT_EQ(LoadingScene::m_curPlaneId, 3);
}

TEST_F(Revive, WaitingFourSecondsGivesUp) {
    give(item::kReviveCount, 1);
    playBattle();
    beShotDown();
    wait(3.9);
    EXPECT_FALSE(find("ScoreLayer"));
    wait(0.2);
    EXPECT_TRUE(find("ScoreLayer"));
    EXPECT_FALSE(find("RebornLayer"));
    EXPECT_EQ(store::balance(item::kReviveCount), 1);
}

class HudOffers : public OverlayTest {
protected:
    HudOffers() : OverlayTest(1386) {}

    static constexpr engine::Vec2 kTycoonAt{550, 1386 - 138};
};

TEST_F(HudOffers, TheVipButtonGivesWayToTheTycoonPack) {
    playBattle();
    const int goldBefore = gold();
    tap(kTycoonAt - engine::Vec2(50, 0));
    tap("vip_btn");
    wait(0.4);
    EXPECT_FALSE(battleRuns());
    tap("offer_close");
    EXPECT_TRUE(battleRuns());
    EXPECT_EQ(store::balance(item::kShieldCharge), 2);

    tap("vip_btn");
    wait(0.4);
    tapTogether("offer_claim", "offer_close");
    wait(0.3);
    EXPECT_EQ(store::balance(item::kShieldCharge), 12);
    EXPECT_FALSE(find("vip_btn"));
    EXPECT_TRUE(battleRuns());

    tap(kTycoonAt - engine::Vec2(62, 0));
    wait(0.1);
    EXPECT_EQ(gold(), goldBefore);
    tap(kTycoonAt - engine::Vec2(58, 0));
    wait(0.1);
    EXPECT_EQ(gold(), goldBefore + 5000);
    EXPECT_EQ(store::balance(item::kFullFireBoost), 5);
    EXPECT_TRUE(battleRuns());
}

TEST_F(HudOffers, AnEmptySkillBringsTheSupremePack) {
    playBattle();
    for (const auto& [skill, x] : {std::pair{item::kStrikeCharge, 65}, {item::kShieldCharge, 575}}) {
        store::take(skill, store::balance(skill));
        tap({x, 50});
        wait(0.1);
        EXPECT_EQ(store::balance(skill), 10) << skill;
        EXPECT_TRUE(battleRuns());
    }
}

}  // namespace
