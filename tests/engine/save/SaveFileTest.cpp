/*
 * Puts a save file through ordinary sessions, kills, damage, full disks and unusable folders, and
 * checks what it keeps, what it reports and what it leaves on disk. The fixture opens and loads a
 * save in a scratch folder and gathers its notices, while a separate SQLite connection shows what
 * has really been committed. Steps are ended by hand, since commits and retries happen there.
 * Cases that depend on file modes or sudden death run in a forked child, and the parent judges
 * them by the child's exit, its pipe and the files it leaves.
 */
#include "engine/save/SaveFile.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <optional>

#include "support/ScratchFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

constexpr char kSecret[] = "sixteen letters!";

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void overwrite(const fs::path& file, int offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the file's contents, so only the bytes from the
    // offset on are replaced.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
}

// Returns the first value that the statement yields.
std::string runSql(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    std::string value;
    // The comma makes the callback return 0, as any other value would make SQLite abort the
    // statement. A NULL column would arrive as a null pointer, so the statements must yield real
    // values.
    const auto keep = [](void* into, int, char** values, char**) {
        return *static_cast<std::string*>(into) = values[0], 0;
    };
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), keep, &value, nullptr), SQLITE_OK) << sql;
    sqlite3_close(connection);
    return value;
}

// While it lives, no file grows past `room` bytes; by default no write succeeds. Unlike file modes, this also stops
// root.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard one stays as it was, because a process without
        // privileges could not raise it again afterwards.
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back before the signal's handler does, so that no write can meet the
        // limit while the signal is deadly.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // fails with an error instead. As a member's initialiser this runs before the constructor's
    // body, and so before the limit is lowered.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// Each file's name and bytes, or for a link what it names. A folder's is empty.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string& held = files[entry.path().filename()];
        // Links are asked about first, because is_regular_file follows a link and would read the
        // file it names.
        if (entry.is_symlink())
            held = "-> " + fs::read_symlink(entry).string();
        else if (entry.is_regular_file())
            held = bytesOf(entry);
    }
    return files;
}

// An account that no one has, to be without root's right to pass any file's mode.
constexpr uid_t kUser = 54321;

// Gives everything in the folder to kUser, as a user's own files are.
void handToTheUser(const fs::path& folder) {
    // Only root can give files away, and without root the child runs as the same user anyway.
    // lchown changes a link itself and not what it names, which may not exist.
    if (geteuid() != 0) return;
    lchown(folder.c_str(), kUser, kUser);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) lchown(entry.path().c_str(), kUser, kUser);
}

// What opening the folder says, in a process of its own run as kUser when this one is root: "" when it opens.
// Nothing when that process could pass any file's mode anyway, so that modes cannot show anything.
std::optional<std::string> openAsTheUser(const fs::path& scratch, const fs::path& folder) {
    // The child's exit status tells the parent how to read the pipe. kUnchecked stands for every
    // outcome that says nothing about modes, such as a change of user that failed.
    enum Status { kOpened, kRefused, kUnchecked };
    const fs::path probe = scratch / "probe";
    fs::create_directory(probe);
    // A folder that no one may read: if the child can read it all the same, modes do not bind it
    // and its answer would mean nothing.
    fs::permissions(probe, fs::perms::none);
    handToTheUser(scratch);
    int said[2];
    if (pipe(said) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        ::close(said[0]);
        // The order matters: groups first, then the group, then the user, because without root's
        // user id the process may no longer change the others.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kUser, kUser, kUser) != 0 ||
                               setresuid(kUser, kUser, kUser) != 0)) {
            // The child leaves by _exit throughout, which skips exit handlers and does not flush
            // the output buffers it copied from the parent.
            _exit(kUnchecked);
        }
        if (access(probe.c_str(), R_OK) == 0) _exit(kUnchecked);
        SaveFile save;
        try {
            if (!save.open(folder)) _exit(kUnchecked);
        } catch (const std::runtime_error& refusal) {
            const std::string_view text = refusal.what();
            if (write(said[1], text.data(), text.size()) < 0) _exit(kUnchecked);
            _exit(kRefused);
        }
        _exit(kOpened);
    }
    ::close(said[1]);
    // Reading ends when no process holds the pipe's writing end, which is why the parent has
    // closed its own. It reads before it waits, so the child cannot be stuck on a full pipe.
    std::string text;
    for (char buffer[256]; const auto got = read(said[0], buffer, sizeof buffer);) {
        if (got < 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(said[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Readable again, whatever the child found.
    fs::permissions(probe, fs::perms::owner_all);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == kUnchecked) return std::nullopt;
    return text;
}

class SaveFileTest : public testing::Test {
protected:
    // The handler is set before load, since load is what reports a restored or lost save. The list
    // is emptied after open, so it holds only what comes from load and the steps that follow. May
    // be called on a save that is already open.
    void start(const char* secret = kSecret) {
        ASSERT_TRUE(save.open(folder));
        notices.clear();
        save.setNoticeHandler([this](SaveNotice notice) { notices.push_back(notice); });
        save.load(secret);
        save.endStep();
    }

    void steps(int count) {
        while (count-- > 0) save.endStep();
    }

    // One session, which leaves the file with that much gold and its copy with the session before's.
    void play(int gold) {
        // Gold goes among the balances and "earned" among the settings, always with the same
        // number, so that a test can tell whether both tables come from the same commit.
        start();
        save.setBalance("gold", gold);
        save.set("earned", gold);
        save.close();
    }

    // This connection is not the save's own, so it sees only what has been committed and not what
    // the save still holds in memory.
    std::string goldOnDisk() { return runSql(file, "SELECT amount FROM balances WHERE item = 'gold'"); }

    ScratchFolder scratch;
    // The quote, question mark, percent sign and hash have meanings in SQL text or SQLite's URI
    // names, so a path passed on without escaping would go astray. The folder does not exist until
    // a save is opened there. The members below build on those above, so their order counts.
    fs::path folder = scratch.path() / "it's new?%41#";
    fs::path file = folder / "save.db";
    SaveFile save;
    std::vector<SaveNotice> notices;
};

TEST_F(SaveFileTest, KeepsValuesAndTheirTypesButNotTheSecret) {
    start();
    save.set("it's\"; --", -7);
    // The flag and the number after it differ in nothing but type, and the comparison of contents
    // below covers both.
    save.set("flag", true);
    save.set("one", 1);
    save.setBalance("gold", 2147483647);
    const SaveContents written = save.contents();
    save.close();
    // Once closed, the save holds no values, so the caller's default comes back.
    EXPECT_EQ(save.getInt("one", 9), 9);

    start();
    EXPECT_EQ(save.contents(), written);
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_EQ(runSql(file, "PRAGMA journal_mode"), "wal");
    // The save is open here, so the files searched include its log as well as the database and its
    // copy.
    for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(bytesOf(entry).find(kSecret), std::string::npos);
}

TEST_F(SaveFileTest, ANumberBeyondAnIntReadsAsTheNearestInt) {
    play(0);
    // This is 2^40 + 5, which would come out as 5 if it were merely cut to 32 bits. The edit does
    // not count as damage: settings may be changed from outside, unlike balances.
    runSql(file, "UPDATE settings SET value = 1099511627781 WHERE key = 'earned'");
    runSql(file, "INSERT INTO settings VALUES ('debt', -1099511627781, 0)");
    start();
    EXPECT_EQ(save.getInt("earned", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(save.getInt("debt", 0), std::numeric_limits<int>::min());
}

TEST_F(SaveFileTest, CommitsAtTheEndOfAStepThatChangedSomething) {
    play(1);
    start();
    save.setBalance("gold", 2);
    EXPECT_EQ(goldOnDisk(), "1");
    save.endStep();
    EXPECT_EQ(goldOnDisk(), "2");

    {
        const FullDisk anyWriteWouldBeNoticed;
        // Both values are what the save already holds, 2 from the step above and 1 from play(1),
        // so the three steps have nothing to write.
        save.setBalance("gold", 2);
        save.set("earned", 1);
        steps(3);
    }
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SaveFileTest, AHoldDelaysTheCommitUntilItEndsOrLapses) {
    play(100);
    start();
    // Held in an optional so that the test can end it at a chosen moment. The end alone is not
    // expected to commit; the next step does.
    std::optional<SaveFile::Hold> hold(save);
    save.setBalance("gold", 40);
    steps(2);
    EXPECT_EQ(goldOnDisk(), "100");
    hold.reset();
    steps(1);
    EXPECT_EQ(goldOnDisk(), "40");

    hold.emplace(save);
    save.setBalance("gold", 10);
    // The hold is still alive here, but 61 steps outlast it, so one that is never released cannot
    // block saving for good.
    steps(61);
    EXPECT_EQ(goldOnDisk(), "10");
}

TEST_F(SaveFileTest, ClosingInTheMiddleOfAPurchaseKeepsTheGold) {
    play(100);
    start();
    {
        const SaveFile::Hold hold(save);
        save.setBalance("gold", 40);
        save.endStep();
    }
    save.close();
    EXPECT_EQ(goldOnDisk(), "100");
}

TEST_F(SaveFileTest, AKilledProcessLeavesWholeStepsOnly) {
    for (int round = 0; round < 12; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        if (child == 0) {
            start();
            // Each round goes on from the gold that the last one left. The number is sent only
            // after its step has ended, so whatever the parent reads has been committed.
            for (int step = save.balance("gold") + 1;; ++step) {
                save.setBalance("gold", step);
                save.set("earned", step);
                save.endStep();
                if (write(progress[1], &step, sizeof step) < 0) _exit(1);
            }
        }
        ::close(progress[1]);
        // The first read waits until one step is committed, so the kill cannot come before there
        // is anything to check. After the kill the pipe is read to its end, which leaves the last
        // number that the child sent.
        int committed = 0;
        ASSERT_EQ(read(progress[0], &committed, sizeof committed), sizeof committed);
        usleep(round * 170);  // only to vary where in a commit the kill falls
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(progress[0], &committed, sizeof committed) > 0) continue;
        ::close(progress[0]);

        start();
        EXPECT_THAT(notices, IsEmpty());
        // More than the last number sent is fine: the child may die after a commit but before it
        // has reported it. Gold and "earned" must still agree, as each step writes both.
        EXPECT_GE(save.balance("gold"), committed);
        EXPECT_EQ(save.getInt("earned", 0), save.balance("gold"));
        save.close();
        // The killed child left its log behind; opening takes it in, and an orderly close removes
        // it.
        EXPECT_FALSE(fs::exists(folder / "save.db-wal"));
    }
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndItsCopyRestored) {
    // The first four break the file itself. The last three leave a sound database that SQLite
    // opens without complaint, so only the save's own check of the balances can find them out.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"emptied", [&] { fs::resize_file(file, 0); }},
        {"truncated", [&] { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"garbled header", [&] { overwrite(file, 0, std::string(64, 'x')); }},
        {"garbled page", [&] { overwrite(file, 4096, std::string(4096, 'x')); }},
        {"balance raised", [&] { runSql(file, "UPDATE balances SET amount = 99999"); }},
        {"balance added", [&] { runSql(file, "INSERT INTO balances VALUES ('plane', 1)"); }},
        {"checksum removed", [&] { runSql(file, "DELETE FROM checksum"); }},
    };
    std::vector<std::string> damagedFiles;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Two sessions leave 2 in the file and 1 in the copy, so a restored save is known by its
        // 1.
        play(1);
        play(2);
        damage();
        damagedFiles.push_back(bytesOf(file));

        start();
        EXPECT_THAT(notices, ElementsAre(SaveNotice::Restored));
        EXPECT_EQ(save.getInt("earned", 0), 1);
        // A second start shows that the restored copy was written back as a good save, with
        // nothing more to report.
        start();
        EXPECT_THAT(notices, IsEmpty());
        EXPECT_EQ(save.balance("gold"), 1);
    }
    // Files set aside are numbered from 1 in the order of the damages and keep their bytes
    // exactly, so a later one never replaces an earlier one.
    for (std::size_t i = 0; i < damagedFiles.size(); ++i) {
        EXPECT_TRUE(bytesOf(folder / ("save.db.damaged-" + std::to_string(i + 1))) == damagedFiles[i]) << i;
    }
}

TEST_F(SaveFileTest, WithNoGoodCopyPlayStartsAfreshAndNothingIsOverwritten) {
    play(1);
    play(2);
    const std::string original = bytesOf(file);
    const std::string copy = bytesOf(folder / "backup.db");

    // With a different secret neither the file nor its copy passes the check, although both are
    // whole. It is as long as the usual one, so only its letters differ.
    start("another secret..");
    EXPECT_THAT(notices, ElementsAre(SaveNotice::Lost));
    EXPECT_EQ(save.contents(), SaveContents{});
    start("another secret..");
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_TRUE(bytesOf(folder / "save.db.damaged-1") == original);
    EXPECT_TRUE(bytesOf(folder / "backup.db.damaged-1") == copy);
}

TEST_F(SaveFileTest, AFullDiskIsReportedOnceAndTheWriteRetried) {
    // The disk fills either after the session has already written or before the save is even
    // opened, when the copy cannot be made either.
    for (const bool fullFromTheStart : {false, true}) {
        SCOPED_TRACE(fullFromTheStart);
        play(1);
        play(2);
        if (!fullFromTheStart) {
            start();
            save.set("written", true);
            save.endStep();
        }
        {
            const FullDisk full;
            if (fullFromTheStart) start();
            for (int step = 0; step < 200; ++step) {
                save.setBalance("gold", save.balance("gold") + 1);
                save.endStep();
            }
        }
        // Gold rose from 2 to 202 in memory while the disk kept the last good commit. Once there
        // is room, 60 steps are enough for the retry, which writes the latest value at once.
        EXPECT_EQ(goldOnDisk(), "2");
        EXPECT_FALSE(fs::exists(folder / "backup.db.new"));
        steps(60);
        EXPECT_EQ(goldOnDisk(), "202");
        EXPECT_THAT(notices, ElementsAre(SaveNotice::WriteFailed));
    }
}

// Each failure closes the file, which frees its log, so that a few writes fit again before the disk is full once more.
TEST_F(SaveFileTest, ADiskThatIsNearlyFullIsReportedOnce) {
    play(1);
    start();
    {
        const FullDisk nearlyFull(48 * 1024);
        for (int step = 0; step < 3000; ++step) {
            save.setBalance("gold", step);
            // The same fifty keys are written again and again, so the data stays small and it is
            // the log that grows.
            save.set(std::to_string(step % 50), step);
            save.endStep();
        }
    }
    EXPECT_THAT(notices, ElementsAre(SaveNotice::WriteFailed));
    steps(60);
    EXPECT_EQ(goldOnDisk(), "2999");
}

// As a later version may leave them: each table with a column more, which it fills by default.
TEST_F(SaveFileTest, TablesThatALaterVersionWidenedTakeTheWrites) {
    for (const std::string table : {"settings", "balances", "checksum"}) {
        SCOPED_TRACE(table);
        // The table is widened between two sessions, so the second has to write to it. An INSERT
        // that did not name its columns would fail there for want of a value. The folder is the
        // same in each round, so tables widened earlier stay so.
        play(1);
        runSql(file, "ALTER TABLE " + table + " ADD COLUMN since INTEGER DEFAULT 0");
        play(2);
        start();
        EXPECT_THAT(notices, IsEmpty());
        EXPECT_EQ(save.balance("gold"), 2);
        EXPECT_EQ(save.getInt("earned", 0), 2);
        save.close();
        EXPECT_EQ(runSql(file, "SELECT since FROM " + table + " LIMIT 1"), "0") << "the later version's column stays";
    }
}

// A later version's column that it fills itself refuses our rows: the file, not the disk, is why.
TEST_F(SaveFileTest, AWriteRefusedForAnyCauseButRoomSaysWhatFailed) {
    play(1);
    // The rows are copied unchanged, so the balances still pass the check and the save loads. Only
    // a new write fails, as it gives no value for a column that must have one and has no default.
    runSql(file,
           "CREATE TABLE wider (item TEXT PRIMARY KEY, amount INTEGER NOT NULL, since INTEGER NOT NULL) WITHOUT ROWID;"
           "INSERT INTO wider SELECT item, amount, 0 FROM balances;"
           "DROP TABLE balances; ALTER TABLE wider RENAME TO balances");
    start();
    save.setBalance("gold", 5);
    steps(100);
    EXPECT_THAT(notices, ElementsAre(SaveNotice::WriteRefused));
    EXPECT_EQ(save.writeFailure(), "NOT NULL constraint failed: balances.since");
    EXPECT_EQ(goldOnDisk(), "1");
}

TEST_F(SaveFileTest, AFileInPlaceOfTheFolderIsNamedAndTriedAgain) {
    // The stream is a temporary, so an empty file is made where the folder should be and closed at
    // once. Opening the save still succeeds, and play goes on in memory until a retry can make the
    // folder.
    std::ofstream{folder};
    start();
    save.setBalance("gold", 5);
    steps(100);
    EXPECT_THAT(notices, ElementsAre(SaveNotice::NotAFolder));
    fs::remove(folder);
    steps(60);
    EXPECT_EQ(goldOnDisk(), "5");
}

// As the account's home that is not there, or a folder that its owner has shut: play would start afresh over the save.
TEST_F(SaveFileTest, AFolderThatCannotBeMadeOrEnteredIsRefusedInOneLineThatSaysWhy) {
    using enum fs::perms;
    play(7);
    const std::string saved = bytesOf(file);
    const fs::path shut = scratch.path() / "shut", home = shut / "nonexistent";
    fs::create_directories(shut / "folder");
    const auto refusal = [](const fs::path& folder, const std::string& why) {
        return "the save folder " + folder.string() + why;
    };
    // Each case sets two modes, one for "shut" and one for the usual save folder, whichever of
    // them it opens. Where a folder cannot be made, the message names the nearest one above it
    // that exists.
    const struct {
        const char* name;
        fs::path folder;
        fs::perms shutMode, folderMode;
        std::string said;
    } cases[] = {
        {"a home that is not there", home / ".local/share/skyrend", owner_read | owner_exec, owner_all,
         refusal(home / ".local/share/skyrend", " cannot be made in " + shut.string() + ": permission denied")},
        {"a folder of mode 000", folder, owner_all, none, refusal(folder, " cannot be entered: permission denied")},
        {"a folder that only lists", folder, owner_all, owner_read | owner_write,
         refusal(folder, " cannot be entered: permission denied")},
        {"inside a folder of mode 000", shut / "folder", none, owner_all,
         refusal(shut / "folder", " cannot be made in " + shut.string() + ": permission denied")},
        {"a link to a folder that is gone", shut / "link", owner_all, owner_all,
         refusal(shut / "link", " is a link to " + (shut / "gone").string() + ", which is not there")},
    };
    fs::create_directory_symlink(shut / "gone", shut / "link");
    for (const auto& [name, unusable, shutMode, folderMode, said] : cases) {
        SCOPED_TRACE(name);
        fs::permissions(shut, shutMode);
        fs::permissions(folder, folderMode);
        const auto refused = openAsTheUser(scratch.path(), unusable);
        // The modes are put back before anything is judged, so a failure or a skip does not leave
        // folders that the clean-up cannot enter.
        fs::permissions(shut, owner_all);
        fs::permissions(folder, owner_all);
        if (!refused) GTEST_SKIP() << "this process passes any file's mode, as root does, and cannot be made not to";
        EXPECT_EQ(*refused, said);
    }
    // A refusal must not leave half a path behind, nor make the folder that the link names.
    EXPECT_FALSE(fs::exists(home));
    EXPECT_FALSE(fs::exists(shut / "gone"));
    EXPECT_TRUE(bytesOf(file) == saved);
    start();
    EXPECT_EQ(save.balance("gold"), 7);
}

// A file that cannot be read is not damaged: setting it aside for the older copy would roll progress back.
TEST_F(SaveFileTest, AFileOfTheSaveThatCannotBeReadIsRefusedInOneLineAndLeftAsItIs) {
    using enum fs::perms;
    play(7);
    // A killed game leaves its last commit in the log.
    if (fork() == 0) {
        // The child dies without closing, so the 9 stays in the log, beside a file and copy from
        // the session of 7.
        start();
        save.setBalance("gold", 9);
        save.endStep();
        raise(SIGKILL);
    }
    wait(nullptr);
    ASSERT_TRUE(fs::exists(folder / "save.db-wal"));

    const fs::path aside = scratch.path() / "aside", gone = scratch.path() / "gone/save.db";
    const auto moveAside = [&] { fs::rename(file, aside); };
    // What stands in the save's place goes first, since a file cannot be renamed over a folder.
    // The log is not moved, so the file comes back to the log that belongs to it.
    const auto moveBack = [&] {
        fs::remove(file);
        fs::rename(aside, file);
    };
    const auto shut = [](const fs::path& shutFile) {
        // The lambdas copy the path, because they run long after the function that was given it
        // has returned.
        return std::pair([=] { fs::permissions(shutFile, none); },
                         [=] { fs::permissions(shutFile, owner_read | owner_write); });
    };
    const auto said = [&](const char* name, const std::string& why) {
        return "the save file " + (folder / name).string() + why;
    };
    const struct {
        const char* name;
        bool needsModes;
        std::function<void()> make, undo;
        std::string said;
    } cases[] = {
        {"a save of mode 000", true, shut(file).first, shut(file).second,
         said("save.db", " cannot be opened: permission denied")},
        {"its log of mode 000", true, shut(folder / "save.db-wal").first, shut(folder / "save.db-wal").second,
         said("save.db-wal", " cannot be opened: permission denied")},
        {"its copy of mode 000", true, shut(folder / "backup.db").first, shut(folder / "backup.db").second,
         said("backup.db", " cannot be opened: permission denied")},
        {"a link to a save that is gone", false, [&] { moveAside(), fs::create_symlink(gone, file); }, moveBack,
         said("save.db", " is a link to " + gone.string() + ", which is not there")},
        {"a folder in the save's place", false, [&] { moveAside(), fs::create_directory(file); }, moveBack,
         said("save.db", " is a folder")},
    };
    bool modesPassed = false;
    for (const auto& [name, needsModes, make, undo, expected] : cases) {
        SCOPED_TRACE(name);
        make();
        // Taken after the case is set up and compared before it is undone, so a file that opening
        // adds, moves or changes would show.
        const std::map<std::string, std::string> before = filesIn(folder);
        std::optional<std::string> refused;
        // Root passes modes, so those cases need the child. A dangling link or a folder is refused
        // whoever asks, so those are opened right here.
        if (needsModes) {
            refused = openAsTheUser(scratch.path(), folder);
        } else {
            try {
                refused = SaveFile().open(folder) ? "" : "taken";
            } catch (const std::runtime_error& refusal) {
                refused = refusal.what();
            }
        }
        EXPECT_EQ(filesIn(folder), before);
        undo();
        // An unchecked case counts as passed for now and is remembered, so the cases that need no
        // modes still run and the skip comes only at the end.
        modesPassed |= !refused;
        EXPECT_EQ(refused.value_or(expected), expected);
    }
    start();
    EXPECT_THAT(notices, IsEmpty());
    // The 9 was committed only to the log, so finding it shows that neither the file nor its log
    // was dropped for the older copy.
    EXPECT_EQ(save.balance("gold"), 9);
    if (modesPassed) GTEST_SKIP() << "this process passes any file's mode, as root does, and cannot be made not to";
}

TEST_F(SaveFileTest, ASecondCopyIsRefusedUntilTheFirstCloses) {
    start();
    SaveFile second;
    // Both belong to one process, so the lock has to hold within a process too. A save in use is
    // answered with false, not with an exception as an unusable folder is.
    EXPECT_FALSE(second.open(folder));
    save.close();
    EXPECT_TRUE(second.open(folder));
}

}  // namespace
