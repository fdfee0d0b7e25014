#include <algorithm>

#include "OverlayTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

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
    ASSERT_TRUE(until("MainLayer", 0.5));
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

// The HUD draws its offer's button from its own sheet, in the call that its other pictures go out in.
TEST_F(HudOffers, TheVipButtonTakesNoDrawCallOfItsOwn) {
    playBattle();
    const auto callsToDraw = [] {
        engine::director().draw();
        return engine::renderer().getDrawCalls();
    };
    callsToDraw();  // the plane's parts join once its pose has been drawn
    const int withButton = callsToDraw();
    find("vip_btn")->setVisible(false);
    EXPECT_EQ(withButton, callsToDraw());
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

// While a battle runs, the sheets that only the other screens draw from make way. Whatever opens over it, at any
// moment, draws from what the battle kept, so that none of them is read back as it opens. (The pause and the result
// start reading back what the screen beneath showed, a picture a step, so each is looked at as it opens.)
using Overlays = OverlayTest;

TEST_F(Overlays, DrawFromWhatTheBattleKeptWhileTheOtherScreensSheetsMakeWay) {
    const int lateBefore = engine::textures().stats().lateReadBacks;
    give(item::kReviveCount, 1);
    launchToHub();
    std::vector<engine::Texture*> othersSheets;
    for (const char* picture : {"PopUI0.png", "PopUI1.png", "ui/free_item.png"})
        othersSheets.push_back(engine::textures().load(picture));
    const auto madeWay = [&] { return std::ranges::all_of(othersSheets, &engine::Texture::isSetAside); };
    const auto opensAlone = [&](std::string_view name) {
        screenshot();
        return find(name) && madeWay();
    };

    // The second stage's count-down offers a free gift, whose pictures are kept for it.
    LoadingScene::pushBattle(GameType::Stage, 1, 0);
    ASSERT_TRUE(until("StartCountDownLayer", 10));
    EXPECT_FALSE(othersSheets[2]->isSetAside());
    ASSERT_TRUE(until("offer_claim", 2));
    screenshot();
    tap("offer_close");
    engine::director().popScene();
    wait(1);

    playBattle();
    EXPECT_TRUE(opensAlone("vip_btn"));
    tap("vip_btn");
    wait(0.4);
    EXPECT_TRUE(opensAlone("offer_close"));
    tap("offer_claim");  // and the VIP pack that it brings changes the hub's button beneath
    wait(0.5);
    screenshot();
    EXPECT_TRUE(UserDataManager::sharedUserDataManager()->getIsVip() && madeWay());
    beShotDown();
    EXPECT_TRUE(opensAlone("RebornLayer"));
    tap("btn_left");
    ASSERT_TRUE(until([] { return field().getIsStart() && !find("RebornLayer"); }, 5));
    tap({600, 920});
    EXPECT_TRUE(opensAlone("PauseLayer"));
    tap("pause_btn_exit");
    wait(1);

    playBattle();
    hud().ShowGameWin();
    ASSERT_TRUE(until("ScoreLayer", 5));
    EXPECT_TRUE(opensAlone("ScoreLayer"));
    wait(3);
    screenshot();
    EXPECT_EQ(engine::textures().stats().lateReadBacks, lateBefore);
}

}  // namespace
