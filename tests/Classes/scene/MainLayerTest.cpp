/*
 * Drives the hub through its buttons, the clock and the save, and reads the results from its
 * labels, the store and the stored settings. The fixture fixes the clock at ten in the morning of
 * 1 March 2027. Tests that need a history write it into the save before launching, because the hub
 * works out stamina, rewards and missions as it is entered. Later visits go through the stage map,
 * the background or a restart at another time, each of which makes the hub take stock again.
 */
#include "scene/MainLayer.h"

#include <climits>
#include <map>
#include <set>

#include "battle/LoadingScene.h"
#include "scene/ScoreLayer.h"
#include "services/ResMgr.h"
#include "support/FromHubTest.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

namespace {

class HubTest : public FromHubTest {
protected:
    // The clock is set in the constructor, so it holds before a test launches anything. Tests may
    // still move it before their own launch.
    explicit HubTest(float designHeight = 960) : FromHubTest(designHeight) { setClock("2027-03-01T10:00:00"); }

    static std::string textOf(std::string_view key) { return ResMgr::getInstance()->getString(key); }

    // The bar hangs from the top of the screen, so the height is measured from the visible size
    // and holds for a taller design too.
    void tapMore(float x) {
        tap({x, visibleSize().y - 30});
        wait(0.5);
    }
    void tapStaminaMore() { tapMore(270); }
    void tapGoldMore() { tapMore(606); }

    // Before launch: the hub was left at ten this morning with this much stamina.
    void leaveWith(int points, int countdown) {
        set(saved::kLastYear, 2027);
        set(saved::kLastDay, 60);
        set(saved::kLastExitSecond, 10 * 3600);
        set(saved::kPhysical, points);
        set(saved::kPhysicalTime, countdown);
    }
    static bool showsVipBadge() {
        return showsFrame(static_cast<Button*>(find("btn_vip"))->getPictureNode()->getPicture(), "vip_icon.png");
    }
    // Leaves the hub and enters it again without a restart. A failed assertion here ends this
    // helper alone, and the calling test goes on.
    void visitMap() {
        tapAndSettle("btn_mode_2");
        ASSERT_TRUE(find("SelectLayer"));
        tapAndSettle("btn_back");
        ASSERT_TRUE(MainLayer::running());
    }
};

class HubAtAnyHeight : public HubTest, public testing::WithParamInterface<float> {
protected:
    // Hands the parameter to the fixture as the design height, so the screen has that size from
    // the start.
    HubAtAnyHeight() : HubTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, HubAtAnyHeight, testing::Values(960.f, 1386.f));

}  // namespace

TEST_P(HubAtAnyHeight, ControlsComeToRestWhereTheTutorialPointsAfterEverySlideIn) {
    launchToHub();
    // The second pass looks at the hub after a return from the map, when the controls have slid in
    // again.
    for (int entry = 0; entry < 2; ++entry) {
        EXPECT_THAT(centreOf(*find("btn_mode_1")), IsAt(140, 65));
        EXPECT_THAT(centreOf(*find("btn_skill")), IsAt(320, 65));
        EXPECT_THAT(centreOf(*find("btn_mode_2")), IsAt(540, 65));
        EXPECT_THAT(centreOf(*find("btn_buy")), IsAt(550, 265));
        EXPECT_THAT(centreOf(*find("btn_vip")), IsAt(580, 400));
        // The gift icon keeps its distance from the top: 830 at a height of 960, 1256 at 1386. The
        // controls above are measured from the bottom and stay put.
        EXPECT_THAT(centreOf(*find("zhizunlibao")), IsAt(550, GetParam() - 130));
        // Drops the sounds so far, so the one expected below must come from the new entry.
        takeSounds();
        visitMap();
        EXPECT_THAT(takeSounds(), Contains(EndsWith("equip.ogg")));
    }
}

TEST_F(HubTest, ButtonsOpenTheirPopupsAndTheBackKeyAsksToLeave) {
    for (const auto& [button, layer] :
         {std::pair{"btn_setting", "PlaneSettingLayer"}, std::pair{"btn_mission", "PlaneMissionLayer"},
          std::pair{"btn_skill", "PlaneUpdateLayer"}, std::pair{"btn_luckydraw", "LuckyDrawLayer"}}) {
        // A fresh launch for each button, so no popup lies over the next one.
        launchToHub();
        tapAndSettle(button);
        EXPECT_TRUE(find(layer)) << layer;
        calls.clear();
        back();
        // Exactly one dialog: the popup and the hub beneath it must not both answer the key.
        EXPECT_EQ(std::ranges::count(calls, "showExitDialog", &JavaCall::method), 1);
        close();
    }
}

TEST_F(HubTest, ArrowsAndDragsSelectAPlaneThatSurvivesARestart) {
    launchToHub();
    EXPECT_FALSE(find("btn_left"));
    EXPECT_EQ(shown("Label_Lv"), "1/20");
    EXPECT_FALSE(find("preview"));

    tapAndSettle("btn_right");
    EXPECT_THAT(takeSounds(), Contains(EndsWith("select.ogg")));
    EXPECT_EQ(shown("Label_Property"), textOf("planeproperty_1"));
    EXPECT_EQ(shown("Label_Lv"), "20/20") << "a plane that is not owned is shown at its best";
    EXPECT_TRUE(find("preview")) << "and it says that it is";
    EXPECT_EQ(shown("lable_hp"), "+160%");

    // Two drags to the left go from the second plane to the fourth, which is the last and has no
    // arrow to the right.
    for (int page = 2; page <= 3; ++page) {
        drag({480, 580}, {100, 580});
        wait(1.2);
    }
    EXPECT_FALSE(find("btn_right"));
    EXPECT_THAT(centreOf(*find("btn_buy")), IsAt(550, 265));

    comeBackAt("2027-03-01T10:05:00");
    EXPECT_EQ(shown("Label_Property"), textOf("planeproperty_3"));
    tapAndSettle("btn_left");
    // The choice is saved on the press itself, without leaving the hub.
    EXPECT_EQ(setting(saved::kSelectPlaneId), 2);
}

TEST_F(HubTest, ComingBackToThePlaneShownTurnsNothing) {
    for (const int plane : {0, 2}) {
        SCOPED_TRACE(plane);
        // The map does not open for a plane that is not owned, so the third plane is given before
        // it is selected.
        give(item::kPlane3, 1);
        set(saved::kSelectPlaneId, plane);
        launchToHub();
        // Where both come to rest after the first entry, as the measure for the second.
        const Vec2 panel = centreOf(*find("btn_buy")), bar = centreOf(*find("Label_Lv"));
        tapAndSettle("btn_mode_2");
        takeSounds();
        tap("btn_back");
        // The map gives way once the hub's pictures are back, a few steps later.
        ASSERT_TRUE(until("btn_buy", 0.5));
        // The entry raises the attribute panel from below, which a dip would interrupt; the plane's bar stays.
        float lastY = -1000;
        for (int i = 0; i < 60; ++i) {
            step();
            const float y = centreOf(*find("btn_buy")).y;
            // The panel may only rise or stand still from step to step. The starting value of
            // -1000 lies below the screen, so the first step passes.
            ASSERT_GE(y, lastY) << i;
            ASSERT_THAT(centreOf(*find("Label_Lv")), IsAt(bar.x, bar.y)) << i;
            lastY = y;
        }
        EXPECT_THAT(centreOf(*find("btn_buy")), IsAt(panel.x, panel.y));
        // This sound goes with a change of plane. Its absence shows that the pages were not turned
        // to get back to the selected one.
        EXPECT_THAT(takeSounds(), Not(Contains(EndsWith("select.ogg"))));
        close();
    }
}

TEST_F(HubTest, GoldBuysLevelsUpToTheTop) {
    // Exactly the price of the first level, so the balance must end at zero.
    give(item::kGold, 500);
    launchToHub();
    EXPECT_EQ(shown("lable_cost"), "500");
    tapAndSettle("btn_buy");
    EXPECT_EQ(shown("label_goldcount"), "0");
    EXPECT_EQ(shown("Label_Lv"), "2/20");
    EXPECT_EQ(shown("lable_power"), "+3%");

    // One level is bought and 17 are given, which makes 18. The next purchase stores 19, the top,
    // shown as 20.
    give(item::kPlane1Level, 17);
    give(item::kGold, 500000);
    tapAndSettle("btn_buy");
    EXPECT_EQ(shown("Label_Lv"), "20/20");
    EXPECT_TRUE(find("text_maxlv"));
    EXPECT_FALSE(find("lable_cost"));
    const int left = gold();
    tapAndSettle("btn_buy");
    // The handler is called directly as well, so a disabled button alone is not enough to protect
    // the gold.
    MainLayer::running()->touchBuyButton(nullptr, TouchEventType::Ended);
    wait(0.5);
    EXPECT_EQ(gold(), left);
    // The stored level counts from zero and so ends one below the 20 on screen.
    EXPECT_EQ(store::balance(item::kPlane1Level), kMaxPlaneLevel);
}

TEST_F(HubTest, TheSecondPlaneCostsGoldAndCannotFlyUntilBought) {
    set(saved::kSelectPlaneId, 1);
    set(saved::kPassId, 12);
    // One short of the price. Twelve stages are passed as well, so the expedition is open and the
    // missing plane is the reason for both refusals.
    give(item::kGold, 19999);
    launchToHub();
    tapAndSettle("btn_mode_2");
    tapAndSettle("btn_mode_1");
    // Exactly two messages, one for each mode button.
    EXPECT_THAT(textsSentTo("showToast"), ElementsAre(textOf("toast_noplane"), textOf("toast_noplane")));
    EXPECT_TRUE(find("text_ buy"));
    EXPECT_EQ(shown("lable_cost"), "20000");

    tapAndSettle("btn_buy");
    EXPECT_EQ(store::balance(item::kPlane2), 0);
    EXPECT_EQ(store::balance(item::kSuperGoldPack), 1) << "too little gold opens the gold pack";

    // Read after the pack has paid out, so the difference below is the price alone.
    const int before = gold();
    EXPECT_TRUE(find("preview"));
    tapAndSettle("btn_buy");
    EXPECT_EQ(gold(), before - 20000);
    EXPECT_EQ(shown("Label_Lv"), "1/20");
    EXPECT_FALSE(find("preview")) << "a plane bought is no preview";
    tapAndSettle("btn_mode_2");
    EXPECT_TRUE(find("SelectLayer"));
    // Entering the map also hands the selected plane on to the battle.
    EXPECT_EQ(LoadingScene::m_curPlaneId, 1);
}

TEST_F(HubTest, APackPlaneIsClaimedByTheBuyButtonOrByAModeButton) {
    set(saved::kSelectPlaneId, 2);
    launchToHub();
    EXPECT_TRUE(find("text_collect"));
    EXPECT_FALSE(find("lable_cost"));
    for (const char* button : {"btn_buy", "btn_mode_2"}) {
        // In the second round this takes back the plane that the buy button gave, so the mode
        // button starts from a plane not owned as well.
        store::take(item::kPlane3, 1);
        tapAndSettle(button);
        EXPECT_EQ(store::balance(item::kPlane3), 1) << button;
        EXPECT_TRUE(find("text_update"));
    }
}

TEST_F(HubTest, TheSkillMarkShowsOnlyWhileALevelIsAffordable) {
    // Every skill is at the top level of 5 except the last, which is at 4 and is the one that can
    // still be bought.
    for (const char* skill : item::kSkillLevels) give(skill, skill == item::kSkillLevels.back() ? 4 : 5);
    give(item::kGold, 5999);
    launchToHub();
    const auto markAfterGiving = [this](const char* good, int amount) {
        give(good, amount);
        // A gift to the store does not redraw the hub, so the mark is brought up to date before it
        // is read.
        MainLayer::running()->updataInfo();
        return find("icon_notice_updata") != nullptr;
    };
    EXPECT_FALSE(markAfterGiving(item::kGold, 0));
    // 5999 + 1 = 6000 gold, just enough for the remaining level.
    EXPECT_TRUE(markAfterGiving(item::kGold, 1));
    give(item::kGold, 50000);
    // With the last skill at its top, there is nothing to buy, and 56000 gold must not bring the
    // mark back.
    EXPECT_FALSE(markAfterGiving(item::kAttackRangeLevel, 1));
}

TEST_F(HubTest, ALockedExpeditionOffersItsPackAndThenStartsWithoutStamina) {
    set(saved::kPassId, 11);
    set(saved::kModeGuide, false);
    launchToHub();
    EXPECT_TRUE(find("lock"));
    tapAndSettle("btn_mode_1");
    // The first press is spent on the pack that opens the mode. It takes another press to start
    // the expedition.
    EXPECT_EQ(store::balance(item::kUnlockPack), 1);
    EXPECT_FALSE(find("lock"));

    tap("btn_mode_1");
    ASSERT_TRUE(until("LoadingScene", 0.1));
    EXPECT_TRUE(LoadingScene::isExpedition());
    EXPECT_TRUE(flag(saved::kModeGuide));
    // No countdown is running, so the stamina is still full.
    EXPECT_EQ(setting(saved::kPhysicalTime), -1);
}

TEST_F(HubTest, TheModeButtonsLeaveTheHubOnceAnEntry) {
    set(saved::kPassId, 12);
    launchToHub();
    for (int entry = 0; entry < 2; ++entry) {
        // As the tutorial presses them, several in one step.
        MainLayer* hub = MainLayer::running();
        // Three calls with no step between them. The first must win, or the expedition would
        // replace the map or the map would be opened twice.
        hub->touchStageButton(nullptr, TouchEventType::Ended);
        hub->touchExpeditionModeButton(nullptr, TouchEventType::Ended);
        hub->touchStageButton(nullptr, TouchEventType::Ended);
        wait(1);
        // The second pass shows that a new entry makes the buttons work again.
        EXPECT_EQ(director().getRunningScene()->getTag(), static_cast<int>(NodeTag::StageMapScene));
        tapAndSettle("btn_back");
        ASSERT_TRUE(MainLayer::running());
    }
}

TEST_F(HubTest, TwelveStagesOpenTheExpeditionOnceAndItsTutorial) {
    set(saved::kPassId, 12);
    set(saved::kModeGuide, false);
    launchToHub();
    // One unit of the mode is granted at twelve passed stages, with no purchase.
    EXPECT_EQ(store::balance(item::kExpeditionMode), 1);
    EXPECT_FALSE(find("lock"));
    EXPECT_TRUE(find("GuideLayer"));
}

TEST_F(HubTest, TheGiftIconGivesThePlanesAndThenTheTycoonPack) {
    launchToHub();
    // At the height of the icon but 150 to the left of its centre, so it must not count as a
    // press.
    tap({400, 830});
    wait(0.5);
    EXPECT_EQ(gold(), 0);

    tapAndSettle("zhizunlibao");
    EXPECT_EQ(store::balance(item::kPlane4), 1);
    EXPECT_FALSE(find("zhizunlibao"));
    // The second offer takes the place of the first once the planes are owned.
    tapAndSettle("tuhaojinlibao");
    EXPECT_EQ(store::balance(item::kTycoonPack), 1);
    EXPECT_EQ(shown("label_goldcount"), "7000");
}

TEST_F(HubTest, TheVipPopupBlocksTheHubAndStaysUntilClosed) {
    launchToHub();
    tapAndSettle("btn_vip");
    // Both controls lie beneath the popup. Had the first press gone through, the map would have
    // replaced the hub.
    tapAndSettle("btn_mode_2");
    tapAndSettle("zhizunlibao");
    // Opening the popup grants nothing. The flag comes with the claim.
    EXPECT_FALSE(flag(saved::kVip));

    tapAndSettle("offer_claim");
    EXPECT_EQ(store::balance(item::kShieldCharge), 12);
    EXPECT_TRUE(flag(saved::kVip));
    // A pulse cut off halfway would leave the button at an odd size.
    EXPECT_EQ(find("btn_vip")->getScale3D(), Vec3(1)) << "the pulse ends at rest";
    EXPECT_TRUE(showsVipBadge());
    tapAndSettle("offer_close");
    EXPECT_FALSE(find("VipPopup"));

    comeBackAt("2027-03-01T10:05:00");
    EXPECT_TRUE(showsVipBadge());
    // Four looks, a quarter of a second apart, so a pulse would be caught away from its resting
    // size.
    for (int i = 0; i < 4; ++i) {
        wait(0.25);
        EXPECT_EQ(find("btn_vip")->getScale3D(), Vec3(1)) << "a VIP's badge does not pulse";
    }
}

TEST_F(HubTest, TheLuckyDrawButtonOpensOnAReleaseAndTwinklesOnEitherWay) {
    // Follows the button for one second and collects the places in the sheet from which its
    // picture is drawn. Two different places mean that both frames were shown; one would mean that
    // the animation has stopped.
    const auto twinkles = [this] {
        std::set<std::pair<float, float>> shown;
        for (int i = 0; i < kStepsPerSecond; ++i) {
            step();
            const Rect rect = static_cast<Button*>(find("btn_luckydraw"))->getPictureNode()->getPicture().rect;
            shown.emplace(rect.origin.x, rect.origin.y);
        }
        return shown.size() == 2;
    };
    launchToHub();
    const Vec2 button = centreOf(*find("btn_luckydraw"));
    // Pressed on the button and released far from it, which must not open the draw and must not
    // stop the twinkling either.
    down(button);
    move({320, 600});
    up({320, 600});
    EXPECT_FALSE(find("LuckyDrawLayer")) << "a touch dragged off";
    EXPECT_TRUE(twinkles());

    tap(button);
    EXPECT_TRUE(find("LuckyDrawLayer"));
    EXPECT_TRUE(twinkles());
}

TEST_F(HubTest, TheMoreButtonsGiveGoldAndUnlimitedStaminaOnce) {
    leaveWith(3, 200);
    launchToHub();
    tapGoldMore();
    EXPECT_EQ(store::balance(item::kSuperGoldPack), 1);
    EXPECT_EQ(shown("label_goldcount"), std::to_string(gold()));

    down({270, visibleSize().y - 30});
    // The finger is still down here, so the pack cannot be waiting for the release.
    wait(0.5);
    EXPECT_EQ(store::balance(item::kAllStaminaPack), 1) << "the stamina pack opens as the finger goes down";
    up({270, visibleSize().y - 30});
    wait(1);
    EXPECT_EQ(shown("label_experience"), "10/10");
    // With unlimited stamina, there is nothing left to count down.
    EXPECT_FALSE(find("stamina_clock"));
    // Clears the recorded calls, so the message below must belong to the second press, which may
    // not buy the pack again.
    calls.clear();
    tapStaminaMore();
    EXPECT_THAT(textsSentTo("showToast"), Contains(textOf("toast_info_have_buy")));
    EXPECT_EQ(store::balance(item::kAllStaminaPack), 1);
}

TEST_F(HubTest, StaminaCountsDownOnScreenUntilItIsFull) {
    leaveWith(8, 100);
    launchToHub();  // five seconds on the title, one in the hub
    wait(0.5);
    // Six of the 100 seconds have gone, which leaves 94, or 1:34.
    EXPECT_EQ(shown("stamina_clock"), "1:34");
    wait(29);
    // 94 - 29 = 65 seconds. The seconds are written without a leading zero.
    EXPECT_EQ(shown("stamina_clock"), "1:5");
    wait(65);
    EXPECT_EQ(shown("label_experience"), "9/10");
    EXPECT_EQ(setting(saved::kPhysical), 9);
    // A further point takes 300 seconds. It fills the stamina, and the clock disappears.
    wait(301);
    EXPECT_EQ(shown("label_experience"), "10/10");
    EXPECT_FALSE(find("stamina_clock"));
}

TEST_F(HubTest, StaminaComesBackWhileClosedOrInTheBackground) {
    // The first point is due after 100 seconds and further ones every 300. At 10:07, after 420
    // seconds, those at 100 and 400 have come, so 1 becomes 3.
    leaveWith(1, 100);
    launchToHub();
    comeBackAt("2027-03-01T10:07:00");
    EXPECT_EQ(shown("label_experience"), "3/10");

    background();
    moveClock(10min);
    foreground();
    EXPECT_EQ(shown("label_experience"), "5/10");

    background();
    moveClock(10min);
    // 1650 seconds after ten, points have come at 100, 400, 700, 1000, 1300 and 1600, which makes
    // 1 + 6 = 7. The stay in the background and the time closed are counted as one stretch.
    comeBackAt("2027-03-01T10:27:30");
    EXPECT_EQ(shown("label_experience"), "7/10") << "closing the game in the background forfeits nothing";

    // A clock set back two days counts as no time at all: the stamina keeps its value and no gold
    // is offered.
    comeBackAt("2027-02-27T09:00:00");
    EXPECT_EQ(shown("label_experience"), "7/10");
    EXPECT_EQ(setting(saved::kLastDay), 58) << "the login day moves back with the clock";
    EXPECT_FALSE(find("num_gold"));
}

TEST_F(HubTest, AfterAStartWithTheClockFarAheadTheRealDaysCountOnAndTheMovePaysNothing) {
    auto* user = UserDataManager::sharedUserDataManager();
    // The values are set while the map is open, so the hub reads them on its next entry and does
    // not count them down beforehand.
    const auto setStaminaOnTheMap = [&](int points) {
        tapAndSettle("btn_mode_2");
        user->setPhysical(points);
        user->setPhysicalTime(300);
        tapAndSettle("btn_back");
    };
    set(saved::kRewardDay, 2);
    // The game starts once with the clock decades ahead, and claims a login reward and saves its
    // date there.
    setClock("2100-03-02T09:00:00");
    launchToHub();
    tapAndSettle("btn_get");
    tapAndSettle("pop_btn_ok");
    EXPECT_EQ(setting(saved::kRewardDay), 3);
    setStaminaOnTheMap(2);

    // The stored date now lies in the future. The hub must take over the real day, yet pay neither
    // a login reward nor gold for the change.
    comeBackAt("2027-03-01T10:00:00");
    EXPECT_FALSE(find("PlaneRewardLayer"));
    EXPECT_FALSE(find("num_gold"));
    EXPECT_EQ(shown("label_experience"), "2/10") << "an hour later on the day's clock is no stamina";
    EXPECT_EQ(std::pair(setting(saved::kLastYear), setting(saved::kLastDay)), std::pair(2027, 60));
    tapAndSettle("btn_luckydraw");
    tapAndSettle("btn_draw_one");
    tapAndSettle("btn_back");
    ASSERT_FALSE(saveFile().getBool(saved::kFreeDraw, true));

    // 1350 seconds with a countdown of 300 bring points at 300, 600, 900 and 1200, so 2 becomes 6.
    comeBackAt("2027-03-01T10:22:30");
    EXPECT_EQ(shown("label_experience"), "6/10");
    comeBackAt("2027-03-01T13:30:00");
    wait(0.5);
    // Three whole hours since 10:22:30, at 100 gold each.
    EXPECT_EQ(shown("num_gold"), "+300");
    tapAndSettle("btn");
    user->setFinishedCount(1);
    setStaminaOnTheMap(1);
    ASSERT_TRUE(flag(saved::kMission1Complete));

    // The next real day has to bring everything a new day brings: a login reward, full stamina,
    // the free draw and fresh missions.
    comeBackAt("2027-03-02T10:00:00");
    EXPECT_TRUE(find("PlaneRewardLayer"));
    EXPECT_EQ(shown("label_experience"), "10/10");
    EXPECT_TRUE(saveFile().getBool(saved::kFreeDraw, false));
    EXPECT_FALSE(flag(saved::kMission1Complete));
    tapAndSettle("btn_get");
    tapAndSettle("pop_btn_ok");
    EXPECT_EQ(setting(saved::kRewardDay), 4);
    // Twenty and a half hours away, but no more than twelve are paid.
    EXPECT_EQ(shown("num_gold"), "+1200");
}

TEST_F(HubTest, ARunLeftOpenPastMidnightRefillsOnce) {
    leaveWith(2, 100);
    launchToHub();
    setClock("2027-03-02T00:01:00");
    // The hub notices the new date on this entry, although the game was never closed.
    visitMap();
    EXPECT_EQ(shown("label_experience"), "10/10");

    tapAndSettle("btn_mode_2");
    UserDataManager::sharedUserDataManager()->setPhysical(8);
    UserDataManager::sharedUserDataManager()->setPhysicalTime(300);
    tapAndSettle("btn_back");
    // A second entry on the same day must not refill: the 8 points set on the map stay.
    EXPECT_EQ(shown("label_experience"), "8/10");
}

// A save edited by hand, whose checksum still holds: every stored number that goes into arithmetic or is compared
// with the clock, and the gold, hold one wild value.
class WildSaveTest : public HubTest, public testing::WithParamInterface<int> {};

// The ends of the int range are there for sums and differences that could overflow, the others for
// values that are merely out of bounds.
INSTANTIATE_TEST_SUITE_P(, WildSaveTest, testing::Values(INT_MIN, -1000, -1, 1'000'000'000, INT_MAX));

TEST_P(WildSaveTest, LoadsAsSaneValues) {
    for (const char* key : {saved::kLastYear, saved::kLastDay, saved::kLastExitSecond, saved::kRewardDay,
                            saved::kPhysical, saved::kPhysicalTime, saved::kBackRewardTime, saved::kFinishedCount,
                            saved::kFinishedBossCount, saved::kPassId, saved::kSelectPlaneId, saved::kBestDistance}) {
        set(key, GetParam());
    }
    // Gold is a balance of the store, so it is written separately from the settings above.
    saveFile().setBalance(item::kGold, GetParam());
    close();
    launchToHub();
    wait(2);

    // A negative balance loads as zero.
    EXPECT_EQ(gold(), std::max(GetParam(), 0));
    EXPECT_EQ(shown("label_goldcount"), std::to_string(gold()));
    EXPECT_EQ(shown("label_experience"), "10/10");
    // Must be a second within one day, whatever was stored.
    EXPECT_THAT(setting(saved::kLastExitSecond), testing::AllOf(testing::Ge(0), testing::Lt(24 * 3600)));
    EXPECT_THAT(setting(saved::kPhysicalTime),
                testing::AnyOf(-2, -1, testing::AllOf(testing::Ge(0), testing::Le(600))));
    EXPECT_EQ(std::pair(setting(saved::kLastYear), setting(saved::kLastDay)), std::pair(2027, 60));
    EXPECT_THAT(MainLayer::running()->getBackHours(), testing::AllOf(testing::Ge(0), testing::Le(12)));
    store::give(item::kGold, 1);
    // One more coin must count, except at the largest int, where the balance stays put instead of
    // wrapping to a negative number. A stored -1 loads as 0 and ends at 1.
    EXPECT_EQ(gold(), std::max(GetParam(), 0) + (GetParam() < INT_MAX ? 1 : 0));
}

TEST_F(HubTest, HoursAwayPayOnce) {
    launchToHub();
    EXPECT_FALSE(find("num_gold"));
    comeBackAt("2027-03-01T13:30:00");
    wait(0.5);
    // Three and a half hours are paid as three, since only whole hours count.
    EXPECT_EQ(shown("num_hour"), "3");
    EXPECT_EQ(shown("num_gold"), "+300");
    // The reward lies over the mode button, so this press must not leave the hub before the claim.
    tapAndSettle("btn_mode_2");
    tapAndSettle("btn");
    EXPECT_EQ(shown("label_goldcount"), "300");

    visitMap();
    EXPECT_FALSE(find("num_gold"));
    // Ten minutes do not make an hour, so nothing is offered.
    comeBackAt("2027-03-01T13:40:00");
    EXPECT_FALSE(find("num_gold"));
    comeBackAt("2027-03-03T13:40:00");
    // Two days away reach the limit of twelve hours.
    EXPECT_EQ(shown("num_gold"), "+1200");
}

TEST_F(HubTest, AnEntryThatWasLeftEarlyDoesNotOpenTheRewardTwice) {
    leaveWith(10, -1);
    setClock("2027-03-01T12:00:00");
    launch();
    // These waits are timed to leave the hub before its reward has opened. Longer ones would let
    // it open first and miss the case under test.
    wait(5.6);
    tap({320, 480});
    wait(0.45);
    visitMap();
    tapAndSettle("btn");
    EXPECT_FALSE(find("num_gold"));
    // Two hours, from ten to twelve, paid a single time.
    EXPECT_EQ(gold(), 200);
}

TEST_F(HubTest, MissionsAreMarkedFromTheDaysWinsAndResetNextDay) {
    leaveWith(2, 100);
    set(saved::kRewardDay, 2);
    set(saved::kFinishedCount, 4);
    set(saved::kFinishedBossCount, 1);
    launchToHub();
    EXPECT_FALSE(find("PlaneRewardLayer"));
    // Four wins and a boss complete the first two missions; the third needs a fifth win.
    EXPECT_TRUE(flag(saved::kMission1Complete) && flag(saved::kMission2Complete));
    EXPECT_FALSE(flag(saved::kMission3Complete));
    EXPECT_TRUE(find("icon_notice"));

    UserDataManager::sharedUserDataManager()->setFinishedCount(5);
    // Asks the hub to open the missions on its next entry. The hub clears the flag as it does so,
    // or they would open on every entry.
    ScoreLayer::s_isNeedShowMission = true;
    visitMap();
    EXPECT_TRUE(flag(saved::kMission3Complete));
    EXPECT_TRUE(find("PlaneMissionLayer"));
    EXPECT_FALSE(ScoreLayer::s_isNeedShowMission);

    comeBackAt("2027-03-02T00:10:00");
    EXPECT_TRUE(find("PlaneRewardLayer"));
    // The new day resets the missions and fills the stamina at once, but the login day waits for
    // the claim.
    EXPECT_EQ(setting(saved::kRewardDay), 2) << "the third day is marked only with its claim";
    EXPECT_EQ(setting(saved::kPhysical), 10);
    EXPECT_FALSE(find("icon_notice"));
}

TEST_F(HubTest, ThePlanesFireOnceALoopFromPooledBullets) {
    launchToHub();
    const Node* page = find<PageView>()->getChildren().front();
    std::map<int, std::set<const Node*>> bulletsByType;
    // Returns the largest number of bullets in flight at any step of the given time. On the way,
    // it collects the nodes used for each type and checks that they stay within 300 units of the
    // plane.
    const auto watch = [&](int seconds) {
        std::size_t most = 0;
        for (int i = 0; i < seconds * kStepsPerSecond; ++i) {
            step();
            std::size_t flying = 0;
            for (const Node* child : page->getChildren()) {
                // The bullets are the sprites on the page. Its other children are passed over.
                if (!dynamic_cast<const Sprite*>(child)) continue;
                ++flying;
                bulletsByType[child->getTag()].insert(child);
                EXPECT_LE(glm::distance(child->getPosition(), Vec2(320, 230)), 300);
            }
            most = std::max(most, flying);
        }
        return most;
    };
    EXPECT_EQ(watch(4), 0u);
    EXPECT_GT(watch(7), 8u);
    // Counts distinct nodes, not shots: if every ring made new bullets, the set would grow with
    // each one.
    EXPECT_EQ(bulletsByType[12].size(), 8u) << "fifteen rings are fired with the pictures of one";
    const auto firstLoop = bulletsByType;
    // The second burst is looked for 18 seconds after the first, with silence before it.
    EXPECT_EQ(watch(11), 0u);
    EXPECT_GT(watch(7), 8u);
    // The same nodes as in the first loop, so later loops create no bullets.
    EXPECT_EQ(bulletsByType, firstLoop);
}

TEST_F(HubTest, TheShowcaseSweepsTheRedPlanesOuterGunsAndFiresRingsFromEachPlane) {
    struct Shot {
        const Node* bullet;
        Vec2 from;  // the plane stands at (320, 230)
        float rotation;
        // Units a second, while the bullet is still the one that was fired a step ago.
        float speed() const { return glm::distance(bullet->getPosition() - Vec2(320, 230), from) * kStepsPerSecond; }
    };
    launchToHub();
    const auto& pages = find<PageView>()->getChildren();
    std::map<const Node*, std::set<const Node*>> before;
    // The bullets of a type that a page has gained in the last step. Bullets are pooled, so they are seen once.
    const auto fired = [&](int page, int type) {
        std::vector<Shot> shots;
        std::set<const Node*> now;
        for (const Node* child : pages[page]->getChildren()) {
            if (!dynamic_cast<const Sprite*>(child)) continue;
            now.insert(child);
            if (child->getTag() == type && !before[pages[page]].contains(child)) {
                shots.push_back({child, child->getPosition() - Vec2(320, 230), child->getRotation()});
            }
        }
        before[pages[page]] = now;
        return shots;
    };
    // The angle is measured clockwise from straight up, as the rotation is, hence x before y: (0,
    // 1) gives 0 and (1, 0) gives 90 degrees.
    const auto along = [](Vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); };
    // The aims of a gun in the order of its sweep. Just their direction is used.
    const std::array<Vec2, 8> sweep{
        {{-454, 891}, {-326, 946}, {-191, 982}, {-52, 999}, {122, 993}, {259, 966}, {391, 921}, {454, 891}}};

    std::vector<std::vector<Shot>> volleys;
    std::vector<Shot> ring;
    float ringSpeed = 0;
    while (volleys.size() < 9) {
        // Ends the loop if the volleys never come. The steps of the launch count towards the 20
        // seconds.
        ASSERT_LT(director().getStepCount(), 20 * kStepsPerSecond) << "the planes did not fire";
        step();
        // Stands before the calls that look for new shots, so it first runs one step after the
        // ring was caught, when its bullets have moved by exactly one step.
        if (!ring.empty() && ringSpeed == 0) ringSpeed = ring.front().speed();
        if (auto shots = fired(0, 11); !shots.empty()) volleys.push_back(shots);
        // The search runs even when the ring is already held, which keeps the page's record of
        // earlier bullets current.
        if (auto shots = fired(2, 22); ring.empty()) ring = shots;
    }
    // One step more, so that the last volley has moved and its speed can be measured: at 1500
    // units a second it covers 1500 / kStepsPerSecond.
    step();
    EXPECT_NEAR(volleys.back().front().speed(), 1500, 1);
    EXPECT_NEAR(ringSpeed, 1000, 1);
    // The right gun, then the left one: the first volley, the eighth and the ninth.
    for (const auto& [volley, right, left] : {std::tuple{0, 0, 7}, std::tuple{7, 7, 0}, std::tuple{8, 6, 1}}) {
        SCOPED_TRACE(volley);
        ASSERT_EQ(volleys[volley].size(), 2u);
        for (const auto& [bullet, from, rotation] : volleys[volley]) {
            // The outer guns sit 95 units to either side of the plane's centre and 60 above it.
            EXPECT_THAT(from, IsAt(from.x > 0 ? 95 : -95, 60));
            EXPECT_NEAR(rotation, along(sweep[from.x > 0 ? right : left]), 0.01);
        }
    }

    std::set<std::pair<float, float>> starts;
    for (const auto& [bullet, from, rotation] : ring) {
        starts.emplace(from.x, from.y);
        // Each bullet points straight away from the plane's centre.
        EXPECT_NEAR(rotation, along(from), 0.01);
    }
    // The bullets start on the corners and edge centres of a square 100 units wide. A set is
    // compared, so the order of firing does not matter.
    EXPECT_EQ(starts, (std::set<std::pair<float, float>>{
                          {0, 50}, {50, 50}, {50, 0}, {50, -50}, {0, -50}, {-50, -50}, {-50, 0}, {-50, 50}}));
}
