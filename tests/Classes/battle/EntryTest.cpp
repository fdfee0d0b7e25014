// Loading a battle, its backdrop, and leaving it.
#include <algorithm>
#include <array>
#include <ranges>
#include <set>
#include <stdexcept>

#include "BattleTest.h"
#include "battle/Boss.h"
#include "battle/Explosions.h"
#include "battle/Missile.h"
#include "data/ParamManager.h"
#include "data/ParamTables.h"
#include "engine/base/Notifications.h"
#include "engine/model/ModelCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace testing;

namespace {

using BattleEntry = BattleTest;

TEST_F(BattleEntry, LoadsAStepAFrameAndStartsPlayAfterTheCountDown) {
    launch();
    startStage(13);
    std::string shown;
    for (int frame = 0; frame < 25; ++frame, step()) shown += find<Label>()->getText();
    EXPECT_EQ(shown, "4%8%12%16%20%25%29%33%37%41%45%50%54%58%62%66%70%75%79%83%87%91%95%100%100%");
    wait(0.9);
    EXPECT_EQ(HudLayer::getInstance(), nullptr);
    ASSERT_TRUE(until("HudLayer", 1));
    EXPECT_EQ(director().getRunningScene()->getTag(), 501);
    EXPECT_FALSE(field().getIsStart());
}

TEST_F(BattleEntry, NamesTheLevelAndChoosesItsMusic) {
    launch();
    for (const auto& [stage, name, bossMusic] :
         {std::tuple{0, "1-1", 1}, {13, "4-2", 0}, {47, "12-4", 1}, {4, "2-1", 0}}) {
        takeSounds();
        startStage(stage);
        EXPECT_EQ(textsSentTo("startLevel").back(), name);
        EXPECT_EQ(timesPlayed("boss_battle_ground.ogg"), bossMusic) << name;
        director().popScene();
    }
    startExpedition();
    EXPECT_EQ(textsSentTo("startLevel").back(), "0 - 0");
}

// A phase that the game does not reach ends the test there.
void reach(bool reached, const std::string& what) {
    if (!reached) throw std::runtime_error("the game did not reach " + what);
}

// The title's pictures make way for the hub's, and a battle's own for the hub's as it ends, which the next battle
// reads again as it loads. What of the hub lies hidden beneath the loading and the battle makes way as the loading
// begins, before the battle's pictures are read, and is read again as the battle ends. Each step finds what the next
// frame shows, so no frame is drawn to decide any of it; a picture that a frame meets set aside shows blank and counts.
class BattlesFromTheHub : public BattleTest {
protected:
    enum class Phase { None, Loading, Playing, Left, Settled };

    // Draws a frame at each moment, for the test of what frames bind.
    void drawAtEachMoment() {
        if (drawsFrames) screenshot();
    }

    // Plays three battles from the hub, left by the pause, at the result and by the pause again, and calls the check
    // as each reaches the phase.
    void playThree(Phase phase, const std::function<void(int battle)>& check = {}) {
        setPilot(true);
        launchToHub();
        drawAtEachMoment();
        hubBytes = textures().residentBytes();
        hubPictures = {textures().load("mainLayerBg.jpg"), textures().load("luckydraw.png")};
        const auto reached = [&](Phase now, int battle) {
            if (now == phase) check(battle);
        };
        for (const auto& [battle, leave] : {std::pair{0, "pause"}, {1, "result"}, {2, "pause"}}) {
            UserDataManager::sharedUserDataManager()->setIsFreeItemGet(true, 1);
            startStage(0, 3);
            step();
            reached(Phase::Loading, battle);
            reach(until("HudLayer", 10), "the HUD");
            drawAtEachMoment();
            reach(until([] { return GameLayer::getInstance() && field().getIsStart(); }, 10), "the battle's start");
            drawAtEachMoment();
            reached(Phase::Playing, battle);
            if (leave == std::string_view("pause")) {
                tap("btn_pause");
                reach(until("PauseLayer", 1), "the pause");
            } else {
                reach(until("ScoreLayer", 600), "the result");
                wait(3);
            }
            drawAtEachMoment();
            director().popScene();
            step();
            reached(Phase::Left, battle);
            drawAtEachMoment();
            // What the hub did not show comes back a picture a step.
            settled = until([&] { return textures().residentBytes() == hubBytes; }, 30);
            reached(Phase::Settled, battle);
        }
    }

    bool hubSetAside() const { return std::ranges::all_of(hubPictures, &Texture::isSetAside); }
    bool hubResident() const { return std::ranges::none_of(hubPictures, &Texture::isSetAside); }

    std::size_t hubBytes = 0;
    std::array<Texture*, 2> hubPictures{};
    bool settled = false;
    bool drawsFrames = false;
};

TEST_F(BattlesFromTheHub, TheHubsPicturesMakeWayAsTheLoadingBegins) {
    playThree(Phase::Loading, [&](int battle) { EXPECT_TRUE(hubSetAside()) << "while loading " << battle; });
}

TEST_F(BattlesFromTheHub, TheBattleHoldsItsOwnPicturesWhileTheHubsStayAside) {
    playThree(Phase::Playing, [&](int battle) {
        EXPECT_GT(textures().residentBytes(), hubBytes) << battle;
        EXPECT_TRUE(hubSetAside()) << battle;
    });
}

TEST_F(BattlesFromTheHub, TheHubsBackdropIsReadBackOnTheStepThatTheBattleIsLeft) {
    playThree(Phase::Left, [&](int battle) { EXPECT_FALSE(hubPictures[0]->isSetAside()) << battle; });
}

TEST_F(BattlesFromTheHub, WhatTheHubDidNotShowComesBackAfterwards) {
    playThree(Phase::Settled, [&](int battle) {
        EXPECT_TRUE(settled) << battle;
        EXPECT_TRUE(hubResident()) << battle;
    });
}

TEST_F(BattlesFromTheHub, DrawNothingThatTheyDidNotLoad) {
    drawsFrames = true;
    const int lateBefore = textures().stats().lateReadBacks;
    playThree(Phase::None);
    EXPECT_EQ(textures().stats().lateReadBacks, lateBefore);
}

// A model reads its own texture, so a plane's picture is never drawn as a picture: reading one adds its pixels.
TEST_F(BattleEntry, ReadsNoPictureOfAPlaneBesideItsModel) {
    launchToHub();
    play(47, 3);
    for (const char* picture : {"plane/diji_hong_BOSS.png", "plane/diji_zi_xiao.png", "plane/User_Plane_Red.png"}) {
        const std::size_t before = textures().residentBytes();
        textures().load(picture);
        EXPECT_GT(textures().residentBytes(), before) << picture << " was read already";
    }
}

// A model's texture makes way and comes back with the pictures of the screen that shows it, as the hub's planes do
// while a battle runs.
TEST_F(BattleEntry, AModelsTextureMakesWayWithTheScreenThatShowsIt) {
    const int lateBefore = textures().stats().lateReadBacks;
    launchToHub();
    screenshot();
    Texture* hubPlane = models().load(STR_PLANE_FILE[0])->texture;
    Texture* flown = models().load(STR_PLANE_FILE[3])->texture;
    for (int battle = 0; battle < 2; ++battle) {
        play(47, 3);
        for (int second = 0; second < 3; ++second, wait(1)) screenshot();
        EXPECT_TRUE(hubPlane->isSetAside()) << battle;
        EXPECT_FALSE(flown->isSetAside()) << battle;
        director().popScene();
        EXPECT_TRUE(until([&] { return !hubPlane->isSetAside(); }, 30));
        screenshot();
    }
    EXPECT_EQ(textures().stats().lateReadBacks, lateBefore);
}

// A stage reads the models of the enemies that it sends, which every stage's flight checks are all it meets; an
// expedition may send any but a boss. Each battle starts from a game just launched, so that what it reads does not
// depend on what an earlier one let go of.
TEST_F(BattleEntry, ReadsOnlyTheEnemiesThatItsStageSends) {
    std::set<std::string> enemyModels, allButTheBosses;
    for (const _EnemyParam& row : g_arrEnemyInfo) {
        enemyModels.insert(row.model);
        if (!ParamManager::isBossId(row.id)) allButTheBosses.insert(row.model);
    }
    const std::set<std::string> sentByStage3{"plane/diji_hong_xiao", "plane/diji_lan_xiao", "plane/diji_zi_xiao",
                                             "plane/diji_lan_zhong", "plane/diji_zi_zhong", "plane/diji_hong_zhong",
                                             "plane/diji_hong_da",   "plane/diji_hong_BOSS"};
    for (const auto& [stage, sent] : {std::pair{3, sentByStage3}, {kExpedition, allButTheBosses}}) {
        if (isLaunched()) close();
        launch();
        const std::size_t before = models().namesRead().size();
        play(stage);
        std::set<std::string> read;  // a model's file and its texture share a name but for the extension
        for (const std::string& file : models().namesRead() | std::views::drop(before)) {
            if (std::string model = file.substr(0, file.rfind('.')); enemyModels.contains(model)) read.insert(model);
        }
        EXPECT_EQ(read, sent) << stage;
    }
}

// The models that only a battle shows go as it ends, whichever way it ends; the next battle reads them again as it
// loads, and none as it runs.
TEST_F(BattleEntry, LetsGoOfItsModelsAsItEndsAndTheNextReadsThemAgainAsItLoads) {
    setPilot(true);
    launchToHub();
    const int heldOnTheHub = models().filesHeld();
    for (const auto& [stage, leave] : {std::pair{47, "pause"}, {0, "result"}, {47, "pause"}}) {
        UserDataManager::sharedUserDataManager()->setIsFreeItemGet(true, 1);
        play(stage, 3);
        const int read = models().filesRead();
        EXPECT_GT(models().filesHeld(), heldOnTheHub) << stage;
        if (leave == std::string_view("pause")) {
            wait(5);
            tap("btn_pause");
            ASSERT_TRUE(until("PauseLayer", 1));
        } else {
            ASSERT_TRUE(until("ScoreLayer", 600));
        }
        EXPECT_EQ(models().filesRead(), read) << "a model was read during battle " << stage;
        director().popScene();
        step();
        EXPECT_EQ(models().filesHeld(), heldOnTheHub) << stage;
    }
}

// The map holds its own pictures: the hub's make way as it opens and come back as the hub shows again. A battle over
// the map holds none of the map's, which are read back before the map shows again.
class BattleOverTheStageMap : public BattleTest {
protected:
    // Draws a frame, for the tests of what frames bind; nothing else depends on it.
    void drawIfChecked() {
        if (drawsFrames) screenshot();
    }

    void openTheMap() {
        set(saved::kPopUnlock, true);
        launchToHub();
        drawIfChecked();
        hubBytes = textures().residentBytes();
        hubBackdrop = textures().load("mainLayerBg.jpg");
        tap("btn_mode_2");
        wait(1.2);
        reach(find("SelectLayer"), "the map");
        drawIfChecked();
        // The first stage is selected, so the first chapter's scenery shows, and the third one's, just above the view,
        // is read ahead.
        shownChapter = textures().load("ui/select_chapter_1.png");
        std::vector<const Sprite*> sceneries;  // beneath the pages
        for (const Node* child : find("scroll_view")->getChildren()) {
            if (child->getZOrder() < 0) sceneries.push_back(static_cast<const Sprite*>(child));
        }
        const Sprite* thirdScenery = sceneries.at(2);
        reach(until([&] { return bool(thirdScenery->getPicture()); }, 30), "the read-ahead of the third scenery");
        hiddenChapter = thirdScenery->getPicture().texture;
        mapBytes = textures().residentBytes();
        mapBackdrop = textures().load("ui/select_main_bg.jpg");  // the largest picture that it shows
    }

    // The stage's story, shown over the map, starts the battle, which runs to its first shot.
    void loadTheBattle() {
        tap("btn_start");
        for (int line = 0; line < 2; ++line) {
            wait(1);
            drawIfChecked();
            tap({320, 480});
        }
        step();
        heldWhileLoading = textures().resident();
        reach(until(
                  [&] {
                      sceneryResident |= !hiddenChapter->isSetAside() || !shownChapter->isSetAside();
                      return GameLayer::getInstance() && field().getIsStart();
                  },
                  10),
              "the battle's start");
        drawIfChecked();
        heldInBattle = textures().resident();
        lowHullFrame = textures().load("ui/blood_frame.png");  // held, not shown
    }

    void pacedStep() {
        step();
        drawIfChecked();
        heldBoth |= !lowHullFrame->isSetAside() && !mapBackdrop->isSetAside();
        mostOnTheirWay = std::max(mostOnTheirWay, textures().stats().bytesOnTheirWay);
    }

    void pauseForTwentyFrames() {
        tap("btn_pause");
        reach(until("PauseLayer", 1), "the pause");
        mostOnTheirWay = 0;
        for (int frame = 0; frame < 20; ++frame) pacedStep();
    }

    void goOnForTenFrames() {
        tap("pause_btn_go");
        for (int frame = 0; frame < 10; ++frame) pacedStep();
    }

    // From the second pause.
    void leaveForTheMap() {
        waitedBeforeLeaving = textures().stats().decodesWaitedFor;
        mostOnTheirWay = 0;
        tap("pause_btn_exit");
        for (int frame = 0; frame < 60 && !find("SelectLayer"); ++frame) pacedStep();
        reach(find("SelectLayer"), "the map again");
    }

    // Opens the map, starts the battle, pauses it, goes on, pauses again and leaves.
    void leaveTheBattleOverTheMap() {
        openTheMap();
        loadTheBattle();
        pauseForTwentyFrames();
        goOnForTenFrames();
        pauseForTwentyFrames();
        leaveForTheMap();
    }

    bool mapSettles() {
        drawIfChecked();
        return until([&] { return textures().residentBytes() == mapBytes; }, 30);
    }

    const int lateBefore = textures().stats().lateReadBacks;
    std::size_t hubBytes = 0, mapBytes = 0;
    const Texture *hubBackdrop = nullptr, *shownChapter = nullptr, *hiddenChapter = nullptr, *mapBackdrop = nullptr,
                  *lowHullFrame = nullptr;
    std::vector<const Texture*> heldWhileLoading, heldInBattle;
    bool sceneryResident = false;  // at any step of the loading and the battle's start
    bool heldBoth = false;         // the battle's hidden pictures and the map's, at any paced step
    std::size_t mostOnTheirWay = 0;
    int waitedBeforeLeaving = 0;
    bool drawsFrames = false;
};

TEST_F(BattleOverTheStageMap, AsItOpensTheHubsPicturesMakeWay) {
    openTheMap();
    EXPECT_TRUE(hubBackdrop->isSetAside()) << "beneath the map";
}

// As the loading begins it holds its own pictures and what the battle keeps of the shared sheets, nothing else.
// Neither scenery comes back while the loading and the battle hold their own, not even one that the map asked for as
// the loading began.
TEST_F(BattleOverTheStageMap, TheLoadingHoldsNoneOfTheMapsPicturesButItsOwnAndTheBattleKeepsTheRest) {
    openTheMap();
    loadTheBattle();
    EXPECT_FALSE(sceneryResident);
    const std::array<const Texture*, 2> loadingScreen{mapBackdrop, textures().load("effect/loading.pvr.ccz")};
    for (const Texture* picture : heldWhileLoading) {
        if (!std::ranges::count(loadingScreen, picture)) {
            EXPECT_TRUE(std::ranges::count(heldInBattle, picture)) << picture->size().x << "x" << picture->size().y;
        }
    }
}

// The pause reads nothing back, since most pauses go on, and the battle goes on drawing all that it held.
TEST_F(BattleOverTheStageMap, ThePauseReadsNothingBackAndTheBattleGoesOnWithAllThatItHeld) {
    drawsFrames = true;
    openTheMap();
    loadTheBattle();
    for (int round = 0; round < 2; ++round) {
        pauseForTwentyFrames();
        EXPECT_EQ(mostOnTheirWay, 0u) << "paused, round " << round;
        EXPECT_TRUE(mapBackdrop->isSetAside() && shownChapter->isSetAside() && hiddenChapter->isSetAside())
            << "while paused";
        EXPECT_FALSE(lowHullFrame->isSetAside()) << "while paused";
        if (round == 0) {
            goOnForTenFrames();
            EXPECT_EQ(textures().stats().lateReadBacks, lateBefore) << "as the battle goes on";
        }
    }
}

// Leaving, the battle's pictures that the frozen frame does not show make way before the map's come back, one large
// one at a time, so that no step holds both; and no step waits for one.
TEST_F(BattleOverTheStageMap, LeavingMakesWayBeforeTheMapsPicturesComeBackOneLargeOneAtATime) {
    leaveTheBattleOverTheMap();
    EXPECT_FALSE(heldBoth) << "the battle's hidden pictures and the map's";
    EXPECT_GT(mostOnTheirWay, 0u);
    EXPECT_LE(mostOnTheirWay, mapBackdrop->bytes());
    EXPECT_EQ(textures().stats().decodesWaitedFor, waitedBeforeLeaving);
    EXPECT_TRUE(mapSettles());
    EXPECT_FALSE(hiddenChapter->isSetAside());
    EXPECT_TRUE(hubBackdrop->isSetAside()) << "beneath the map";
}

TEST_F(BattleOverTheStageMap, BackOnTheHubItsPicturesReturnAndTheMapsMakeWay) {
    drawsFrames = true;
    leaveTheBattleOverTheMap();
    reach(mapSettles(), "the map's settling");
    tap("btn_back");
    ASSERT_TRUE(until("MainLayer", 1));
    EXPECT_FALSE(hubBackdrop->isSetAside());
    screenshot();
    EXPECT_TRUE(until([&] { return textures().residentBytes() == hubBytes; }, 30));
    EXPECT_TRUE(shownChapter->isSetAside()) << "beneath the hub";
    EXPECT_EQ(textures().stats().lateReadBacks, lateBefore);
}

TEST_F(BattleEntry, LeavesNothingBehindWhateverWasUnderWay) {
    giveEveryUpgrade();
    give(item::kStrikeCharge, 9);
    give(item::kShieldCharge, 9);
    std::vector<std::size_t> alive;
    for (const double seconds : {3.0, 0.1, 0.5, 2.3, 3.0}) {
        play(3, 3);
        EnemyBase* boss = addEnemy(36, {0, 300}, EntityType::LastEnemy);
        addEnemy(21, {200, 300});
        Obstacle::drop(ObstacleKind::Meteor, 300, 100);
        addEnemyShot({-300, 400}, {}, {}, 14);
        plane().shootMissile();
        plane().shootKillSkill();
        step();
        boss->hurt(1e9);
        boss->hurt(1e9);
        field().doSkillKill();
        field().doSkillProtect();
        wait(seconds);
        director().popScene();
        steps(2);
        alive.push_back(Ref::liveCount());
    }
    EXPECT_THAT(alive, Each(alive.front()));
    EXPECT_FALSE(GameLayer::getInstance() || HudLayer::getInstance() || Player::getInstance());
    EXPECT_FALSE(BulletController::_bulletLayer || EnemyController::_enemyLayer || ItemController::_itemLayer ||
                 ObstacleController::_obstacleLayer || EffectManager::_effectLayer);
    notifications().post(kReliveNotification);  // no HUD may answer

    play(3);
    wait(2);
    close();
    EXPECT_EQ(Ref::liveCount(), 0u);
}

TEST_F(BattleEntry, RepeatedBattlesLeaveTheLiveObjectsLevel) {
    giveEveryUpgrade();
    give(item::kReviveCount, 20);
    launch();
    wait(1);  // the title reads its sky and logo after its first frames
    // Each is left at its own moment: in the count-down, mid-wave, mid-boss, in a long expedition, at the result.
    const std::function<bool()> moments[] = {
        [] { return true; },
        [] { return GameLayer::getInstance() && field().getIsStart() && !EnemyController::_normalEnemies.empty(); },
        [] { return find<Boss>() != nullptr; },
        [] { return GameLayer::getInstance() && field().getcurDist() > 3000; },
        [] { return find("ScoreLayer") != nullptr; },
    };
    const auto playEachOnce = [&] {
        for (int battle = 0; battle < 5; ++battle) {
            setPilot(battle > 0);
            const int stage = battle == 3 ? kExpedition : battle == 4 ? 0 : 3;
            UserDataManager::sharedUserDataManager()->setIsFreeItemGet(
                true, (stage == kExpedition ? kExpeditionSceneId : stage) + 1);
            stage == kExpedition ? startExpedition(battle) : startStage(stage, battle % kPlaneCount);
            ASSERT_TRUE(until(moments[battle], 600)) << battle;
            setPilot(false);
            director().popScene();
            steps(2);
        }
    };
    playEachOnce();  // which fills the caches and pools
    const std::size_t settled = Ref::liveCount();
    for (int round = 0; round < 2; ++round) {
        playEachOnce();
        EXPECT_EQ(Ref::liveCount(), settled) << round;
    }

    // A single node kept from a battle shows.
    RefPtr<Node> kept;
    startStage(3);
    ASSERT_TRUE(until([&] { return (kept = Player::getInstance()) != nullptr; }, 10));
    director().popScene();
    steps(2);
    EXPECT_GT(Ref::liveCount(), settled);
}

class TallBattle : public BattleTest {
protected:
    TallBattle() : BattleTest(1386) {}

    // How many pixels of the screen's rim show a colour.
    static int rimPixels(const std::function<bool(Color)>& matches) {
        const Screenshot shot = screenshot();
        int count = 0;
        for (int y = 0; y < 1386; ++y) count += matches(shot.at({0, y})) + matches(shot.at({639, y}));
        for (int x = 0; x < 640; ++x) count += matches(shot.at({x, 0})) + matches(shot.at({x, 1385}));
        return count;
    }
};

TEST_F(TallBattle, TheBackdropAndTheStrikesMaskCoverTheScreen) {
    constexpr Color kBare{255, 0, 255};
    playEmpty();
    hud().addChild(ColorLayer::create(kBare, 255), -1);
    for (Node* child : hud().getChildren()) child->setVisible(child == &field() || child->getZOrder() < 0);
    const auto isBare = [](Color c) { return c.r > 150 && c.g < 60 && c.b > 150; };
    for (const float x : {-300, 300}) {
        plane().setPosition({x, -200});
        field().shakeBg();
        wait(0.1);
        EXPECT_EQ(rimPixels(isBare), 0) << x;
    }
    plane().setPosition({0, -200});
    field().doSkillKill();
    wait(2);
    for (Node* child : field().getChildren()) child->setVisible(dynamic_cast<ColorLayer*>(child));
    EXPECT_EQ(rimPixels([](Color c) { return c.r > 20; }), 0);
}

}  // namespace
