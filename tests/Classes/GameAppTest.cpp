/*
 * Launches, closes, kills and reopens the game on a test's save folder and checks what survives:
 * balances, settings and the toasts that tell the player about the save. Toasts from earlier
 * launches in a test stay in the list, so an expectation names them all in order. The last test
 * checks pausing and the hub's music instead.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "data/UserDataManager.h"
#include "scene/MainLayer.h"
#include "services/ResMgr.h"
#include "support/GameTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameAppTest : public GameTest {
protected:
    void restart() {
        close();
        launch();
    }

    // Plays in a process of its own, which `play` is to kill.
    static void playAndDie(const std::function<void()>& play) {
        // The fork keeps the kill away from the test runner. If play returns, _exit skips the
        // runner's exit handlers, and the assertion below fails because no signal ended the child.
        const pid_t child = fork();
        if (child == 0) {
            play();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    static std::array<int, 2> charges() {
        return {store::balance(item::kShieldCharge), store::balance(item::kStrikeCharge)};
    }
    static std::string text(const char* key) { return ResMgr::getInstance()->getString(key); }
    void garble(const char* file) { std::ofstream(saveFolder.path() / file) << std::string(5000, '?'); }
};

TEST_F(GameAppTest, TheFirstPlayGiftsComeExactlyOnce) {
    launch();
    EXPECT_THAT(charges(), ElementsAre(2, 2));
    // Spent to 0, the shields look as they would before any gift, so a gift decided by the balance
    // alone would come again.
    store::take(item::kShieldCharge, 2);
    restart();
    restart();
    EXPECT_THAT(charges(), ElementsAre(0, 2));
    EXPECT_THAT(textsSentTo("showToast"), IsEmpty());
}

TEST_F(GameAppTest, AKilledGameReopensWithWholeStepsOnly) {
    // Each step pays a reward and then marks it as taken. The third is killed between the two.
    playAndDie([this] {
        launch();
        director().getRunningScene()->every(0, [](float) {
            UserDataManager* user = UserDataManager::sharedUserDataManager();
            user->addGoldCount(100);
            // Two steps commit 100 gold each and move the day from 0 to 2. The third dies with its
            // 100 added but not marked, so the save reopens at 200, not 300.
            if (user->getRewardDay() == 2) raise(SIGKILL);
            user->setRewardDay(user->getRewardDay() + 1);
            user->saveUserData();
        });
        steps(10);
    });
    launch();
    EXPECT_EQ(gold(), 200);
    EXPECT_EQ(setting(saved::kRewardDay), 2);
    EXPECT_THAT(charges(), ElementsAre(2, 2));
}

TEST_F(GameAppTest, ClosingDuringAPurchaseDoesNotCostTheGold) {
    // Stands for a purchase under way: the hold lives as long as the node. The gold is taken
    // before the step that follows, whose end must not commit the loss.
    struct Purchase : Node {
        SaveFile::Hold hold{saveFile()};
    };
    give(item::kGold, 500);
    launch();
    store::take(item::kGold, 500);
    director().getRunningScene()->addChild(make<Purchase>());
    step();
    restart();
    EXPECT_EQ(gold(), 500);
}

TEST_F(GameAppTest, ATruncatedSaveIsKeptAsideAndItsCopyRestored) {
    give(item::kGold, 70);
    launch();
    // This second start leaves a copy holding 70. The 5 given next are only in save.db and are
    // lost with it.
    restart();
    store::give(item::kGold, 5);
    close();
    const auto file = saveFolder.path() / "save.db";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    const auto damagedSize = std::filesystem::file_size(file);
    launch();
    EXPECT_EQ(gold(), 70) << "as at the last good start";
    EXPECT_THAT(textsSentTo("showToast"), ElementsAre(text("save_restored")));
    EXPECT_EQ(std::filesystem::file_size(saveFolder.path() / "save.db.damaged-1"), damagedSize);
    restart();
    EXPECT_EQ(gold(), 70);
    EXPECT_THAT(textsSentTo("showToast"), ElementsAre(text("save_restored")));
}

TEST_F(GameAppTest, ThePlayerIsToldOfADamagedSave) {
    give(item::kGold, 70);
    launch();
    restart();
    close();
    garble("save.db");
    launch();
    EXPECT_EQ(gold(), 70);
    EXPECT_THAT(charges(), ElementsAre(2, 2));

    close();
    garble("save.db");
    // With the copy spoiled too, nothing is left to restore: the game starts with no gold and the
    // first-play gifts.
    garble("backup.db");
    launch();
    EXPECT_EQ(gold(), 0);
    EXPECT_THAT(charges(), ElementsAre(2, 2));
    EXPECT_THAT(textsSentTo("showToast"), ElementsAre(text("save_restored"), text("save_lost")));
}

TEST_F(GameAppTest, PlayGoesOnWhenNothingCanBeSaved) {
    // Deletes a folder only if it is empty, so this comes before the launch. A plain file then
    // takes its path.
    std::filesystem::remove(saveFolder.path());
    std::ofstream{saveFolder.path()};
    launch();
    wait(3);
    EXPECT_THAT(charges(), ElementsAre(2, 2));
    EXPECT_THAT(textsSentTo("showToast"), ElementsAre(text("save_not_a_folder")));
}

TEST_F(GameAppTest, ThePlayerIsToldWhatStopsTheSaveWhenItIsNotRoom) {
    launch();
    close();
    // A later version's table, with a column that only it knows how to fill.
    const auto file = saveFolder.path() / "save.db";
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection,
                           "CREATE TABLE wider (key TEXT PRIMARY KEY, value INTEGER NOT NULL, is_bool INTEGER NOT NULL,"
                           " since INTEGER NOT NULL) WITHOUT ROWID; INSERT INTO wider SELECT *, 0 FROM settings;"
                           "DROP TABLE settings; ALTER TABLE wider RENAME TO settings",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    launch();
    // A changed setting makes the save write a row without a value for the added column; SQLite's
    // own message ends the toast.
    UserDataManager::sharedUserDataManager()->setRewardDay(3);
    UserDataManager::sharedUserDataManager()->saveUserData();
    wait(3);
    EXPECT_THAT(textsSentTo("showToast"),
                ElementsAre("Your progress cannot be saved right now: NOT NULL constraint failed: settings.since."));
}

TEST_F(GameAppTest, ASecondCopyIsRefused) {
    // Must stay open during the launch, which is refused because of it.
    SaveFile firstCopy;
    ASSERT_TRUE(firstCopy.open(saveFolder.path()));
    EXPECT_THROW(launch(), std::runtime_error);
}

TEST_F(GameAppTest, TheBackgroundStopsTimeAndOnlyARunningHubIsRefreshedOnReturn) {
    beVeteran();
    launch();
    director().replaceScene(MainLayer::scene());
    step();
    int ticks = 0;
    director().getRunningScene()->every(0, [&ticks](float) { ++ticks; });

    background();
    steps(10);
    // Drops the sounds so far, so that the music found below was started by the return.
    takeSounds();
    foreground();
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_THAT(takeSounds(), Contains("sounds/game_bg.ogg").Times(1));

    // With another scene on top, the hub is not the running one, and the return starts no music.
    director().pushScene(Scene::create());
    step();
    background();
    takeSounds();
    foreground();
    EXPECT_THAT(takeSounds(), IsEmpty());
}

}  // namespace
