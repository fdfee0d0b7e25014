// The game played from a copy of the package in which one file is damaged: every screen that reads it goes on
// without what the file held, and the file is named among what is missing and on the error log, once.
#include <filesystem>
#include <iostream>
#include <random>
#include <set>

#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "data/UserDataManager.h"
#include "engine/Ui.h"
#include "scene/MainLayer.h"
#include "support/FromHubTest.h"

using namespace engine;

namespace {

enum class Damage { Emptied, CutInHalf, EndCutOff, Garbled, Removed };

// Bytes overwritten in the middle of a garbled file, with a fixed generator so that every run damages alike.
constexpr std::size_t kGarbledBytes = 64;

std::string damaged(std::string bytes, Damage damage) {
    switch (damage) {
        case Damage::Emptied: return {};
        case Damage::CutInHalf: return bytes.substr(0, bytes.size() / 2);
        case Damage::EndCutOff: return bytes.substr(0, bytes.size() - std::min<std::size_t>(bytes.size(), 16));
        case Damage::Garbled: {
            std::mt19937 noise(7);
            const std::size_t from = bytes.size() / 2;
            for (std::size_t i = from; i < std::min(bytes.size(), from + kGarbledBytes); ++i) {
                bytes[i] = static_cast<char>(noise());
            }
            return bytes;
        }
        case Damage::Removed: break;
    }
    return bytes;
}

std::string nameOf(Damage damage) {
    constexpr const char* kNames[] = {"Emptied", "CutInHalf", "EndCutOff", "Garbled", "Removed"};
    return kNames[static_cast<int>(damage)];
}

// Where a damaged file is read, and what a player does there.
enum class Route {
    Title,
    Hub,
    LoginReward,
    HoursAway,
    Skills,
    Missions,
    Settings,
    LuckyDraw,
    StageMap,
    Battle,
    Tutorial
};

// A copy of the package, made once for the process and damaged one file at a time.
class DamagedPackage : public FromHubTest {
protected:
    static void SetUpTestSuite() {
        copy = new ScratchFolder;
        std::filesystem::copy(builtAssetFolder(), copy->path(), std::filesystem::copy_options::recursive);
    }
    static void TearDownTestSuite() { delete std::exchange(copy, nullptr); }

    void damage(const std::string& file, Damage how) {
        const std::filesystem::path path = copy->path() / file;
        std::ifstream whole(path, std::ios::binary);
        wholeBytes = std::string{std::istreambuf_iterator<char>(whole), {}};
        std::filesystem::remove(path);
        if (how != Damage::Removed) copy->write(file, damaged(wholeBytes, how));
        damagedFile = file;
        testing::internal::CaptureStderr();
        capturing = true;
    }

    // Before each launch: the services, the package's folders among them, end as the game closes.
    void launchCopyToHub() {
        setAssetFolders({copy->path()});
        launchToHub();
    }

    // Taps a control if the screen shows it: one that a damaged layout lacks is not there to be tapped.
    void tapIfShown(std::string_view name, double settle = 1.2) {
        if (find(name)) tap(name);
        wait(settle);
    }

    // The damaged file is named among what is missing, and on the error log once.
    void expectReported() {
        capturing = false;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(missingAssets().contains(damagedFile)) << damagedFile;
        EXPECT_NE(log.find(damagedFile + ":"), std::string::npos) << log;
        EXPECT_EQ(log.find(damagedFile + ":"), log.rfind(damagedFile + ":")) << log;
    }
    // The next test of the process finds the copy whole again, and the error log its own.
    void TearDown() override {
        if (!damagedFile.empty()) copy->write(damagedFile, wholeBytes);
        if (capturing) std::cerr << testing::internal::GetCapturedStderr();
    }

    // Notes the classes shown, a few times a second.
    void step() override {
        FromHubTest::step();
        if (++stepsTaken % kStepsBetweenLooks == 0) look();
    }
    void look() {
        for (const Node* node : visibleNodes()) seen.insert(classOf(*node));
    }

    // A player who wants out of whatever is on top, with its controls or the back key, reaches the hub with nothing
    // over it, or else the other screen named, which has been seen to lead on.
    void expectWayBack(const char* orScreen = nullptr) {
        const auto atRest = [orScreen] {
            if (orScreen && find(orScreen) && !find("HudLayer") && !find("Storylayer")) return true;
            const MainLayer* hub = MainLayer::running();
            return hub && !find("PurchaseLayer") && !find("GuideLayer") &&
                   std::ranges::none_of(hub->getChildren(), [](const Node* child) {
                       return child->isVisible() && child->getZOrder() >= 6;  // the lucky draw and the popups
                   });
        };
        for (int tries = 0; tries < 12 && !atRest(); ++tries) {
            const char* wayOut = nullptr;
            for (const char* control : {"btn_close", "pop_btn_ok", "btn_get", "btn_back", "pop_update_btn_back",
                                        "btn_plane", "btn_pause", "offer_close", "pause_btn_exit"}) {
                if (find(control)) wayOut = control;
            }
            wayOut ? tap(wayOut) : back();
            wait(1.5);
        }
        std::string shown;
        for (const Node* node : visibleNodes()) shown += " " + classOf(*node) + ":" + node->getName();
        EXPECT_TRUE(atRest()) << "it shows" << shown;
    }

    void play(Route route) {
        switch (route) {
            case Route::Title: return launchCopyToHub();
            case Route::Hub: return useHub();
            case Route::LoginReward:
                set(saved::kRewardDay, 0);
                launchCopyToHub();
                tapIfShown("btn_get");
                return tapIfShown("pop_btn_ok");
            case Route::HoursAway:
                set(saved::kLastYear, 2027);
                set(saved::kLastDay, 59);
                set(saved::kLastExitSecond, 6 * 3600);
                launchCopyToHub();
                return tapIfShown("btn");
            case Route::Skills: return openAndUse("btn_skill", {"btn_buy_gold", "btn_buy_rmb"});
            case Route::Missions: return openAndUse("btn_mission", {"btn_mission_1"});
            case Route::Settings: return openAndUse("btn_setting", {"music_check_box"});
            case Route::LuckyDraw: return openAndUse("btn_luckydraw", {"btn_draw_one"}, 6);
            case Route::StageMap: return playFromStageMap();
            case Route::Battle: return fightAndLose();
            case Route::Tutorial: return beginTutorial();
        }
    }

    void useHub() {
        give(item::kGold, 100'000);
        launchCopyToHub();
        for (const char* control : {"btn_right", "btn_left", "btn_buy", "btn_more"}) tapIfShown(control);
    }

    void openAndUse(const char* opener, std::initializer_list<const char*> inside, double settle = 1.2) {
        give(item::kGold, 100'000);
        launchCopyToHub();
        tapIfShown(opener);
        for (const char* control : inside) tapIfShown(control, settle);
    }

    // A second tap on the selected stage starts it, as the start button does.
    void playFromStageMap() {
        set(saved::kPassId, 3);
        set(saved::kPopUnlock, true);
        launchCopyToHub();
        tapIfShown("btn_mode_2");
        ASSERT_TRUE(find("SelectLayer"));
        drag({320, 300}, {320, 700});
        tapIfShown("btn_2");
        tapIfShown("btn_2");
        if (!find("Storylayer")) tapIfShown("btn_start");
        ASSERT_TRUE(find("Storylayer"));
        for (int line = 0; line < 4 && find("Storylayer"); ++line) tap({320, 480});
        ASSERT_TRUE(until("StartCountDownLayer", 10));
    }

    void fightAndLose() {
        launchCopyToHub();
        startStage(0);
        ASSERT_TRUE(until("StartCountDownLayer", 10));
        wait(5);
        tap({600, 920});  // the pause button
        wait(1);
        tapIfShown("pause_btn_go");
        // Paused or not, the battle runs again: a pause with no way to resume would hold it for good.
        const Vec2 before = Player::getInstance()->getPosition();
        drag({320, 300}, {200, 300});
        EXPECT_NE(Player::getInstance()->getPosition(), before);
        ASSERT_TRUE(until(
            [] {
                if (!GameLayer::isDie && Player::getInstance()) Player::getInstance()->hurt(1e6f);
                return find("RebornLayer") != nullptr;
            },
            10));
        ASSERT_TRUE(until("ScoreLayer", 10)) << "the revive is declined by waiting";
        wait(3);
    }

    // The tutorial goes on from step to step without its speech box.
    void beginTutorial() {
        set(saved::kStartGuide, false);
        launchCopyToHub();
        const auto step = [] { return UserDataManager::sharedUserDataManager()->getGuideIdx(); };
        const int first = step();
        for (int touch = 0; touch < 4; ++touch) {
            find("spotlight") ? tap("spotlight") : tap({320, 480});
            wait(1.5);
        }
        EXPECT_GT(step(), first);
    }

    static constexpr int kStepsBetweenLooks = 10;
    static inline ScratchFolder* copy = nullptr;
    int stepsTaken = 0;
    std::set<std::string> seen;
    std::string damagedFile, wholeBytes;
    bool capturing = false;
};

struct Layout {
    const char* file;
    Route route;
    // What the player comes to: the screen that reads the file, or the one beneath a popup that cannot open.
    const char* reaches;
};

constexpr Layout kLayouts[] = {
    {"animations/OpenTitleAnimation.ExportJson", Route::Title, "MainMenuScene"},
    {"main_ui_btns.ExportJson", Route::Hub, "MainLayer"},
    {"main_ui_gold.ExportJson", Route::Hub, "MainLayer"},
    {"main_ui_exp.ExportJson", Route::Hub, "MainLayer"},
    {"main_ui_plane.ExportJson", Route::Hub, "MainLayer"},
    {"PopUI_Reward.ExportJson", Route::LoginReward, "MainLayer"},
    {"PopUI_BackReward.ExportJson", Route::HoursAway, "MainLayer"},
    {"PopUI_Update.ExportJson", Route::Skills, "MainLayer"},
    {"PopUI_Mission.ExportJson", Route::Missions, "MainLayer"},
    {"PopUI_Setting.ExportJson", Route::Settings, "MainLayer"},
    {"PopUI_LuckyDraw.ExportJson", Route::LuckyDraw, "MainLayer"},
    {"PopUI_LuckyResult.ExportJson", Route::LuckyDraw, "LuckyDrawPopLayer"},
    // The map leads into the stage it selects, with or without its board, its buttons or its stages.
    {"PopUI_MianSelect.ExportJson", Route::StageMap, "StartCountDownLayer"},
    {"PopUI_Select_Info.ExportJson", Route::StageMap, "StartCountDownLayer"},
    {"PopUI_Select_Btns.ExportJson", Route::StageMap, "StartCountDownLayer"},
    {"PopUI_Story.ExportJson", Route::StageMap, "StartCountDownLayer"},
    {"PopUI_Game_Start.ExportJson", Route::Battle, "ScoreLayer"},
    {"PopUI_Pause.ExportJson", Route::Battle, "ScoreLayer"},
    {"PopUI_Reborn.ExportJson", Route::Battle, "ScoreLayer"},
    {"PopUI_Win.ExportJson", Route::Battle, "ScoreLayer"},
    {"PopUI_Guide.ExportJson", Route::Tutorial, "GuideLayer"},
};

class DamagedLayout : public DamagedPackage, public testing::WithParamInterface<std::tuple<Layout, Damage>> {};

TEST_P(DamagedLayout, IsReportedAndItsScreenGoesOnWithoutIt) {
    const auto [layout, how] = GetParam();
    damage(layout.file, how);
    play(layout.route);
    look();
    expectReported();
    EXPECT_TRUE(seen.contains(layout.reaches)) << layout.reaches << " was never shown";
    // The map without its buttons has none that leads back; its stages still lead on, into a battle and, from its
    // result, to the hub.
    if (layout.route == Route::StageMap)
        expectWayBack("SelectLayer");
    else if (layout.route != Route::Tutorial)
        expectWayBack();
}

INSTANTIATE_TEST_SUITE_P(, DamagedLayout,
                         testing::Combine(testing::ValuesIn(kLayouts),
                                          testing::Values(Damage::Emptied, Damage::CutInHalf, Damage::Garbled,
                                                          Damage::Removed)),
                         [](const auto& info) {
                             std::string name = std::get<Layout>(info.param).file;
                             name = name.substr(name.rfind('/') + 1);
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name + nameOf(std::get<Damage>(info.param));
                         });

// A picture or sound cut short is refused, where its decoder would have padded it with grey or ended it early, and
// reported; the screen goes on without it.
struct Medium {
    const char* file;
    Route route;
};

constexpr Medium kMedia[] = {
    {"ui/main_menu_bg.jpg", Route::Title},     {"mainLayerBg.jpg", Route::Hub},
    {"sounds/game_bg.ogg", Route::Hub},        {"effect/loading.pvr.ccz", Route::Battle},
    {"sounds/missileBoom.mp3", Route::Battle}, {"result.png", Route::Battle},
};

class DamagedMedium : public DamagedPackage, public testing::WithParamInterface<std::tuple<Medium, Damage>> {};

TEST_P(DamagedMedium, IsRefusedReportedAndTheScreenGoesOnWithoutIt) {
    const auto [medium, how] = GetParam();
    damage(medium.file, how);
    play(medium.route);
    if (medium.route == Route::Battle) {
        ASSERT_TRUE(until("ScoreLayer", 1));
        tap("btn_plane");
        wait(2);
    }
    expectReported();
    expectWayBack();
}

INSTANTIATE_TEST_SUITE_P(, DamagedMedium,
                         testing::Combine(testing::ValuesIn(kMedia),
                                          testing::Values(Damage::Emptied, Damage::CutInHalf, Damage::EndCutOff)),
                         [](const auto& info) {
                             std::string name = std::get<Medium>(info.param).file;
                             name = name.substr(name.rfind('/') + 1);
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name + nameOf(std::get<Damage>(info.param));
                         });

}  // namespace
