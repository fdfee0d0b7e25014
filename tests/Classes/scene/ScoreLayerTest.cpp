
#include "OverlayTest.h"
#include "data/UserDataManager.h"
#include "scene/ResultRules.h"
#include "services/ResMgr.h"
#include "support/Kill.h"

using namespace engine;
using namespace testing;

namespace {

using Holdings = std::map<std::string, int>;

class Result : public OverlayTest {
protected:
    using OverlayTest::OverlayTest;

    static constexpr Vec2 kMiddleChest{325, 495};

    void win(int sceneId, int score) {
        UserDataManager::sharedUserDataManager()->setIsFreeItemGet(true, sceneId + 1);
        enterBattle(sceneId);
        awaitPlay();
        hud().pauseGame();
        hud().setScore(score);
        hud().ShowGameWin();
        wait(1);
    }

    void lose(int score) {
        awaitPlay();
        beShotDown();
        hud().setScore(score);
        ASSERT_TRUE(until("ScoreLayer", 5));
        wait(3);
    }

    // What the player has of everything that a chest can hold, by the icon that stands for it.
    static Holdings holdings() {
        return {{"update_icon_gold.png", gold()},
                {"game_start_sbjy.png", store::balance(item::kDoubleScoreBoost)},
                {"game_start_wdfh.png", store::balance(item::kSprintBoost)},
                {"game_start_hlqk.png", store::balance(item::kFullFireBoost)},
                {"reborn_fh.png", store::balance(item::kReviveCount)},
                {"reborn_cjfh.png", store::balance(item::kSuperReviveCount)},
                {"update_protect.png", store::balance(item::kShieldCharge)},
                {"update_kill.png", store::balance(item::kStrikeCharge)},
                {"icon_item_xtlb.png", UserDataManager::sharedUserDataManager()->getPhysical()}};
    }

    // Adds the rewards that can be seen, each as its icon and the product of its "X" numbers.
    static Holdings plusShownRewards(Holdings held) {
        for (Node* group : visibleNodes()) {
            if (group->getName() != "reward") continue;
            int count = 1;
            for (Node* part : group->getChildren()) {
                if (auto* label = dynamic_cast<Label*>(part)) count *= std::stoi(label->getText().substr(1));
            }
            const Vec2 shown = dynamic_cast<Sprite&>(*group->getChildren().back()).getPicture().rect.origin;
            for (auto& [icon, amount] : held) amount += frames().find(icon).rect.origin == shown ? count : 0;
        }
        return held;
    }

    static std::string tipOn(std::string_view button) {
        return dynamic_cast<RichText&>(*find(button)->getChildren().back()).getText();
    }
};

class ResultAtHeight : public Result, public testing::WithParamInterface<float> {
protected:
    ResultAtHeight() : Result(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, ResultAtHeight, testing::Values(960, 1386));

TEST_P(ResultAtHeight, OneChestPaysWhatItShowsAndOnlyAFirstClearPaysItsBonus) {
    launchToHub();
    for (const char* paid : {"210", "10"}) {
        const int goldBeforeTheWin = gold();
        win(3, 480);
        EXPECT_EQ(gold() - goldBeforeTheWin, std::stoi(paid)) << "the win did not pay as it was won";
        const Holdings before = holdings();
        tap({235, 495});
        EXPECT_EQ(holdings(), before);
        tap(kMiddleChest);
        tap({145, 495});
        tap("btn_buy");
        wait(1);
        EXPECT_NE(holdings(), before);
        EXPECT_EQ(holdings(), plusShownRewards(before));

        const int goldBefore = gold();
        wait(6);
        EXPECT_EQ(textOf("score_text_num"), "480");
        EXPECT_EQ(textOf("gold_text_num"), paid);
        tap("btn_plane");
        ASSERT_TRUE(until("MainLayer", 0.5));
        EXPECT_EQ(gold(), goldBefore) << "the summary or the way out paid again";
    }
}

TEST_P(ResultAtHeight, OnceAChestIsPickedItAloneLooksWonAndNothingAsksForAnotherPick) {
    launchToHub();
    for (const Vec2 picked : {kMiddleChest, Vec2(505, 495), Vec2(240, 645)}) {
        SCOPED_TRACE(picked.x);
        win(0, 0);
        tap(picked);
        wait(2.5);  // until the others have shown what they held
        for (const char* prompt : {"text_1", "text_2", "btn_buy"}) EXPECT_FALSE(find(prompt)) << prompt;
        EXPECT_TRUE(find("text_others"));
        ASSERT_TRUE(find("won"));
        EXPECT_NEAR(centreOf(*find("won")).x, picked.x, 20);

        std::vector<int> faint, bright;
        for (Node* chest : visibleNodes()) {
            if (chest->getName() != "chest") continue;
            const bool isPicked = std::abs(centreOf(*chest).x - picked.x) < 40 &&
                                  std::abs(centreOf(*chest).y - picked.y) < 80;
            (isPicked ? bright : faint).push_back(chest->getDisplayedOpacity());
        }
        EXPECT_THAT(bright, ElementsAre(255));
        EXPECT_THAT(faint, AllOf(SizeIs(4), Each(Le(150)))) << "the others are what might have been";
        wait(6);
        tap("btn_plane");
        ASSERT_TRUE(until("MainLayer", 0.5));
    }
}

TEST_F(Result, AStageIsFlownFromTheTitleToItsGoldAndBackToTheHub) {
    launchToHub();
    tap({540, 65});
    ASSERT_TRUE(until("SelectLayer", 2));
    wait(2);
    tap({320, 65});
    for (int touches = 0; touches < 10 && find("SelectLayer"); ++touches) {
        wait(1.5);
        if (find("Storylayer")) tap({320, 480});
    }
    ASSERT_TRUE(until("StartCountDownLayer", 10));
    const int goldBeforeTheBattle = gold();
    setPilot(true);
    ASSERT_TRUE(until("btn_buy", 400));
    setPilot(false);
    const int paidWithTheWin = gold() - goldBeforeTheBattle;
    wait(1);
    tap(kMiddleChest);
    const int goldBefore = gold();
    wait(7);

    const int score = std::stoi(textOf("score_text_num"));
    EXPECT_GT(score, 0);
    EXPECT_EQ(paidWithTheWin, score / 48 + 100);
    EXPECT_EQ(textOf("gold_text_num"), std::to_string(paidWithTheWin));
    tap("btn_plane");
    ASSERT_TRUE(until("MainLayer", 0.5));
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(setting(saved::kPassId), 1);
}

TEST_F(Result, OpeningAllPaysWhatItShowsFromTheFirstTimeOn) {
    launchToHub();
    // The first pack makes the player VIP, which raises the gold of the win that was paid before it.
    for (const char* hint : {"text_1", "text_2"}) {
        const int goldBeforeTheWin = gold();
        win(0, 0);
        const int paidWithTheWin = gold() - goldBeforeTheWin;
        EXPECT_TRUE(find(hint));
        tap("btn_buy");
        tap(kMiddleChest);
        wait(2);
        EXPECT_FALSE(find(hint));
        EXPECT_FALSE(find("btn_buy"));
        EXPECT_TRUE(find("text_all")) << "that all five are won";
        Holdings expected = plusShownRewards(holdings());
        expected["update_icon_gold.png"] -= paidWithTheWin;
        EXPECT_EQ(expected["update_kill.png"], store::balance(item::kStrikeCharge) + 10);
        wait(3.5);
        expected["update_icon_gold.png"] += std::stoi(textOf("gold_text_num"));
        EXPECT_EQ(holdings(), expected);
        tap("btn_3");
        ASSERT_TRUE(until("MainLayer", 0.5));
    }
}

TEST_F(Result, ClosingTheGameAmongTheChestsKeepsTheWinAndItsGold) {
    launchToHub();
    const int goldBefore = gold();
    win(0, 4800);
    close();
    launch();
    EXPECT_EQ(setting(saved::kPassId), 1);
    EXPECT_EQ(gold(), goldBefore + 200);
}

// The system may kill the game at any moment among the chests, long after the step of the win has been committed.
TEST_F(Result, AKillAmongTheChestsKeepsTheWinAndItsGold) {
    give(item::kGold, 1000);
    close();
    std::string score;
    ASSERT_TRUE(killWhenReported(
        [this](const Report& report) {
            launchToHub();
            UserDataManager::sharedUserDataManager()->setIsFreeItemGet(true, 1);
            enterBattle(0);
            setPilot(true);
            if (!until("btn_buy", 400)) return;
            setPilot(false);
            report(std::to_string(hud().getScore()));
            for (;;) wait(0.1);
        },
        score));
    launch();
    EXPECT_EQ(setting(saved::kPassId), 1);
    EXPECT_EQ(gold(), 1000 + std::stoi(score) / 48 + 100);
}

TEST_F(Result, AfterOpeningAllTheAdviceReckonsWithTheGoldOfTheChests) {
    launchToHub();
    win(0, 0);
    tap("btn_buy");
    wait(6);
    ASSERT_GT(gold(), 20000);
    EXPECT_THAT(tipOn("btn_1"), testing::HasSubstr(std::to_string(gold())));
    EXPECT_THAT(tipOn("btn_2"), testing::HasSubstr(std::to_string(gold())));
}

// A popup over the summary may spend the gold that the advice names, or leave nothing that it advises.
TEST_F(Result, TheAdviceIsUpToDateAsTheSkillsPopupOverItCloses) {
    give(item::kGold, 50000);
    launchToHub();
    win(0, 0);
    tap(kMiddleChest);
    wait(7);
    const auto inSkills = [this](const char* button) {
        tap("btn_skill");
        wait(1.2);
        tap(centreOf(*find("scroll_view")->child("item_1")->child(button)));
        wait(1.2);
        tap("pop_update_btn_back");
        wait(0.5);
    };
    inSkills("btn_buy_gold");
    EXPECT_THAT(tipOn("btn_1"), HasSubstr(std::to_string(gold())));
    EXPECT_THAT(tipOn("btn_2"), HasSubstr(std::to_string(gold())));

    inSkills("btn_buy_rmb");  // every skill at its top: none left to buy
    EXPECT_THAT(tipOn("btn_2"), HasSubstr(ResMgr::getInstance()->getString("text_fail_3_2")));
}

TEST_F(Result, ANewPlayersChestsWaitForTheTutorial) {
    set(saved::kBuyPlaneGuide, false);
    launchToHub();
    win(0, 0);
    const Holdings before = holdings();
    tap(kMiddleChest);
    tap("btn_buy");
    ASSERT_TRUE(until("GuideLayer", 1));
    tap({320, 900});
    wait(3);
    EXPECT_EQ(holdings(), before);
    tap(kMiddleChest);
    EXPECT_NE(holdings(), before);
}

TEST_F(Result, AWinsTipsNameTheGoldAndLeadToTheSkills) {
    give(item::kGold, 50000);
    launchToHub();
    win(0, 0);
    tap(kMiddleChest);
    wait(7);
    EXPECT_THAT(tipOn("btn_1"), testing::HasSubstr(std::to_string(gold())));
    tapTogether("btn_2", "btn_skill");
    EXPECT_EQ(countNodes("PlaneUpdateLayer"), 1);

    wait(1);
    tap("pop_update_btn_back");
    wait(0.5);
    EXPECT_FALSE(find("PlaneUpdateLayer"));
    EXPECT_TRUE(find("ScoreLayer")) << "the skills' back button left the battle";
}

TEST_F(Result, ALossPaysForItsScoreAndItsTipsLeadToPlanesAndMissions) {
    enterBattle();
    const int goldBefore = gold();
    lose(1000);
    EXPECT_FALSE(find("btn_buy"));
    EXPECT_EQ(gold(), goldBefore + 20);
    EXPECT_EQ(setting(saved::kPassId), 0);

    tap("btn_2");
    wait(0.1);
    EXPECT_EQ(store::balance(item::kPlane4), 1);
    tap("btn_1");
    EXPECT_TRUE(until("PlaneMissionLayer", 2));
}

TEST_F(Result, ATalkThatTheLossCutsShortIsNotLeftBehindIt) {
    UserDataManager::sharedUserDataManager()->setIsFreeItemGet(true, 2);
    enterBattle(1);
    awaitPlay();
    ASSERT_TRUE(until("Storylayer", 5));
    lose(0);
    EXPECT_FALSE(find("Storylayer"));
}

TEST_F(Result, TwoFingersGoBackOneScreen) {
    launchToHub();
    tap({540, 65});
    ASSERT_TRUE(until("SelectLayer", 2));
    enterBattle();
    lose(0);
    tapTogether("btn_3", "btn_restart");
    wait(0.1);
    EXPECT_TRUE(find("SelectLayer"));
}

TEST_F(Result, OnlyALongerExpeditionIsANewBest) {
    for (const auto& [distance, isBest] : {std::pair{900, true}, {900, false}, {500, false}}) {
        enterExpedition();
        lose(distance);
        EXPECT_EQ(find("new_distance") != nullptr, isBest) << distance;
        EXPECT_EQ(setting(saved::kBestDistance), 900);
        tap("btn_restart");
        ASSERT_TRUE(until("MainLayer", 0.5));
    }
}

// The result's pictures are read on other threads while the battle's end draws near: after the last wave, and while
// the revive waits for an answer. No step waits for what the result shows, in the first battle or in one after them,
// when those pictures had been set aside, in the summary after the chests, or at an expedition's end; nor for what
// the hub shows as the player leaves for it at once, while the summary still moves.
TEST_F(Result, OpensAndLeavesWithoutAStepThatWaitsForAPicture) {
    launchToHub();
    const std::pair<int, bool> endings[] = {{0, true}, {0, false}, {0, true}, {kExpeditionSceneId, false}};
    for (const auto& [sceneId, won] : endings) {
        SCOPED_TRACE(testing::Message() << "scene " << sceneId << (won ? ", won" : ", lost"));
        UserDataManager::sharedUserDataManager()->setIsFreeItemGet(true, sceneId + 1);
        enterBattle(sceneId, sceneId == kExpeditionSceneId ? GameType::Expedition : GameType::Stage);
        awaitPlay();
        _SceneInfo quiet = *field().getSceneInfo();
        if (won) {  // the last wave is gone
            quiet.norWaveCount = quiet.lastWaveCount = 0;
            field().setSceneInfo(&quiet);
            field().removeBulletAndEnmeys();
        } else {
            beShotDown();
        }
        const int waited = textures().stats().decodesWaitedFor, late = textures().stats().lateReadBacks;
        ASSERT_TRUE(until([] { return find("ScoreLayer"); }, 10));
        screenshot();
        if (won) tap(kMiddleChest);
        ASSERT_TRUE(until("btn_plane", 8));
        screenshot();
        EXPECT_EQ(textures().stats().decodesWaitedFor, waited);
        EXPECT_EQ(textures().stats().lateReadBacks, late);
        tap("btn_plane");
        ASSERT_TRUE(until(
            [this] {
                screenshot();
                return find("MainLayer") != nullptr;
            },
            1));
        EXPECT_EQ(textures().stats().decodesWaitedFor, waited) << "leaving";
        EXPECT_EQ(textures().stats().lateReadBacks, late) << "leaving";
    }
}

// The result reads nothing back while it shows. As the player leaves, the battle's pictures that its frozen frame does
// not show make way before those of the screen it goes to come back, so that no step holds both, and no step waits for
// a picture; going straight to the hub from over the map, none of the map's are read.
TEST_F(Result, LeavesWithoutAStepThatWaitsAndReadsBackOnlyWhereItGoes) {
    // Each step is drawn, so that a frame that met a picture set aside would count.
    const auto paced = [this] {
        step();
        screenshot();
    };
    launchToHub();
    const Texture* hubBackdrop = textures().load("mainLayerBg.jpg");
    for (const auto& [button, toMap] : {std::pair{"btn_restart", true}, {"btn_plane", false}}) {
        SCOPED_TRACE(button);
        paced();
        tap({540, 65});
        ASSERT_TRUE(until("SelectLayer", 2));
        paced();
        const Texture* mapBackdrop = textures().load("ui/select_main_bg.jpg");
        enterBattle();
        const Texture* lowHullFrame = textures().load("ui/blood_frame.png");  // held, not shown
        lose(0);
        const int waited = textures().stats().decodesWaitedFor, late = textures().stats().lateReadBacks;
        const Texture* shownNext = toMap ? mapBackdrop : hubBackdrop;
        bool heldBoth = false, mapRead = false;
        const auto note = [&] {
            heldBoth |= !lowHullFrame->isSetAside() && !shownNext->isSetAside();
            mapRead |= !mapBackdrop->isSetAside();
        };
        for (int frame = 0; frame < 10; ++frame, note()) paced();
        EXPECT_FALSE(mapRead) << "as the result shows";
        EXPECT_FALSE(lowHullFrame->isSetAside()) << "as the result shows";
        tap(button);
        note();
        for (int frame = 0; frame < 60 && !find(toMap ? "SelectLayer" : "MainLayer"); ++frame, note()) paced();
        ASSERT_TRUE(find(toMap ? "SelectLayer" : "MainLayer"));
        EXPECT_FALSE(heldBoth) << "the battle's hidden pictures and those of the screen it goes to";
        EXPECT_EQ(mapRead, toMap);
        EXPECT_EQ(textures().stats().decodesWaitedFor, waited);
        EXPECT_EQ(textures().stats().lateReadBacks, late);
        if (toMap) {
            tap("btn_back");
            ASSERT_TRUE(until("MainLayer", 2));
            wait(1);
        }
    }
}

// A revive, the usual answer, needs none of what the result shows: its pictures are read only as the count's last
// number shows, and what was read makes way again once the plane flies on.
TEST_F(Result, TheReviveReadsTheResultsPicturesOnlyAsItsCountEnds) {
    give(item::kReviveCount, 2);
    enterBattle();
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "revived on the last number" : "revived at once");
        awaitPlay();
        const std::size_t held = textures().residentBytes();
        beShotDown();
        const auto grown = [&] { return textures().residentBytes() > held; };
        EXPECT_EQ(until(grown, late ? 3 : 1), late);
        tap("btn_left");
        ASSERT_TRUE(until([] { return !find("RebornLayer"); }, 5));
        EXPECT_EQ(textures().residentBytes(), held);
    }
}

}  // namespace
