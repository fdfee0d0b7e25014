// The settings store and the goods balances. They live in memory, and what a step changed reaches the disk as one
// transaction at its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/SaveContents.h"

namespace engine {

class SaveFolder;

// What the player has to be told.
enum class SaveNotice {
    Restored,  // the file was damaged, and the copy from the last good start took its place
    Lost,      // the file was damaged and there is no good copy, so play starts afresh
    // Play goes on, and the write is retried. Each is told once a run: a write that fails frees the room of the
    // file's log, so on a full disk the next few succeed.
    WriteFailed,   // for want of room on the disk
    WriteRefused,  // the same, for any other cause, which writeFailure() gives
    NotAFolder,    // the same, because a file stands where the save's folder belongs
};

class SaveFile {
public:
    using NoticeHandler = std::function<void(SaveNotice)>;

    // While one lives nothing is committed, so writes that span a few steps are saved together or not at all.
    // It lapses after a second: a purchase that is stuck must not stop all saving.
    class Hold {
    public:
        explicit Hold(SaveFile& file);

    private:
        std::shared_ptr<int> _token;
    };

    SaveFile();
    ~SaveFile();

    // Thrown by open, with one line that names the folder and says why.
    struct Unusable : std::runtime_error {
        using runtime_error::runtime_error;
    };

    // Claims the folder, making it if need be. False when another running copy has it. Throws Unusable when the
    // folder cannot be made or entered, or a file of the save cannot be read, so that play never starts afresh or
    // from the older copy over a save that is there but unread.
    [[nodiscard]] bool open(const std::filesystem::path& folder);
    // Reads the open file, once; the store's initialisation does this. The 16-character secret keys the checksum.
    void load(std::string_view secret);
    // Commits what is left, unless a hold was cut short, and forgets everything.
    void close();

    int getInt(std::string_view key, int fallback) const;
    bool getBool(std::string_view key, bool fallback) const;
    void set(std::string_view key, Setting value);

    int balance(std::string_view itemId) const;
    void setBalance(std::string_view itemId, int balance);

    const SaveContents& contents() const { return _contents; }
    // Goes up with each change of a setting or a balance, and never down: a screen that shows them compares it with
    // the one it last showed to tell when to look again.
    std::uint64_t revision() const { return _revision; }
    // Why the last commit that failed did, in one line; empty before any has.
    const std::string& writeFailure() const { return _writeFailure; }

    // Commits, then hands over any notices. Called after every step; one that changed nothing costs nothing.
    void endStep();
    // Notices wait until there is a handler.
    void setNoticeHandler(NoticeHandler handler) { _noticeHandler = std::move(handler); }

private:
    bool isHeld() const { return !_hold.expired() && _holdStepsLeft > 0; }
    void commit();
    void noteChange() {
        _changed = true;
        ++_revision;
    }
    // False if it was told before.
    bool tellOnce(SaveNotice notice);

    std::unique_ptr<SaveFolder> _folder;
    SaveContents _contents;
    bool _loaded = false;
    bool _changed = false;
    std::uint64_t _revision = 0;
    int _stepsToRetry = 0;
    std::weak_ptr<int> _hold;
    int _holdStepsLeft = 0;
    bool _lastStepHeld = false;
    std::vector<SaveNotice> _notices;
    std::set<SaveNotice> _told;
    NoticeHandler _noticeHandler;
    std::string _writeFailure;
};

SaveFile& saveFile();

}  // namespace engine
