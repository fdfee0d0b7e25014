/*
 * Keeps the settings and balances in memory and writes them out whole through a `SaveFolder`. The
 * order is `open`, `load`, then `endStep` once a step; nothing is written before `load`. Setters
 * only note a change, which `endStep` or `close` commits unless a hold is on. Notices queue up on
 * the way and reach the handler at the end of a step.
 */
#include "engine/save/SaveFile.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/save/SaveFolder.h"

namespace engine {

namespace {

constexpr int kHoldSteps = 60;
constexpr int kRetrySteps = 60;

// Returns whether the map changed.
template <typename Map, typename Value>
bool assign(Map& map, std::string_view key, const Value& value) {
    // An equal value is no change and so causes no write. Settings compare by type too: an int 1
    // in place of a stored true counts as a change.
    const auto found = map.find(key);
    if (found != map.end() && found->second == value) return false;
    map.insert_or_assign(std::string(key), value);
    return true;
}

// A setting that was stored as the other type is converted.
template <typename T>
T settingOr(const SaveContents& contents, std::string_view key, T fallback) {
    const auto found = contents.settings.find(key);
    if (found == contents.settings.end()) return fallback;
    // A stored 2 reads as true, and a stored true reads as 1.
    return std::visit([](auto value) { return static_cast<T>(value); }, found->second);
}

}  // namespace

SaveFile::Hold::Hold(SaveFile& file) : _token(std::make_shared<int>()) {
    // A later hold takes the place of an earlier one and starts the count of steps afresh.
    file._hold = _token;
    file._holdStepsLeft = kHoldSteps;
}

SaveFile::SaveFile() = default;

SaveFile::~SaveFile() {
    close();
}

bool SaveFile::open(const std::filesystem::path& folder) {
    // The save that was open is closed first, and stays closed even if the new folder cannot be
    // claimed.
    close();
    auto opened = std::make_unique<SaveFolder>(folder);
    const SaveFolder::Claim claim = opened->claim();
    if (claim == SaveFolder::Claim::Taken) return false;
    if (claim == SaveFolder::Claim::Unusable) throw Unusable(opened->refusal());
    _folder = std::move(opened);
    return true;
}

void SaveFile::load(std::string_view secret) {
    if (!_folder || _loaded) return;
    auto [stored, origin] = _folder->load(secret);
    // Set before the `commit` below, which does nothing without it.
    _loaded = true;
    // A merge keeps what has been written since the folder was opened.
    _contents.settings.merge(stored.settings);
    _contents.balances.merge(stored.balances);
    ++_revision;

    if (origin == SaveFolder::Origin::Backup) _notices.push_back(SaveNotice::Restored);
    if (origin == SaveFolder::Origin::Lost) _notices.push_back(SaveNotice::Lost);
    // What did not come from the save file itself is written back at once, without waiting for the
    // end of the step.
    if (origin != SaveFolder::Origin::File) commit();
}

void SaveFile::close() {
    // Tearing the scene down ends a hold whose purchase never completed, so the last step is asked too.
    if (_changed && !isHeld() && !_lastStepHeld) commit();
    _folder.reset();
    _contents = {};
    _loaded = _changed = _lastStepHeld = false;
    _stepsToRetry = 0;
    _hold.reset();
    _notices.clear();
    _told.clear();
    _writeFailure.clear();
}

int SaveFile::getInt(std::string_view key, int fallback) const {
    return settingOr(_contents, key, fallback);
}

bool SaveFile::getBool(std::string_view key, bool fallback) const {
    return settingOr(_contents, key, fallback);
}

void SaveFile::set(std::string_view key, Setting value) {
    if (assign(_contents.settings, key, value)) noteChange();
}

int SaveFile::balance(std::string_view itemId) const {
    const auto found = _contents.balances.find(itemId);
    return found == _contents.balances.end() ? 0 : found->second;
}

void SaveFile::setBalance(std::string_view itemId, int balance) {
    if (assign(_contents.balances, itemId, balance)) noteChange();
}

void SaveFile::endStep() {
    // Counted down before the check, so a write that fails in one step is tried again 60 steps
    // later, and changes in between wait for that too. The count also runs on during a hold.
    if (_stepsToRetry > 0) --_stepsToRetry;
    _lastStepHeld = isHeld();
    if (_lastStepHeld) {
        --_holdStepsLeft;
    } else if (_changed && _stepsToRetry == 0) {
        commit();
    }
    if (!_noticeHandler) return;
    // The queue is emptied before the handler runs, so a notice that the handler itself brings
    // about waits for the next step instead of disturbing this loop. Without a handler the notices
    // are kept.
    for (const SaveNotice notice : std::exchange(_notices, {})) _noticeHandler(notice);
}

void SaveFile::commit() {
    // `_loaded` is only true while there is a folder, so this guards the use of `_folder` as well.
    if (!_loaded) return;
    const SaveFolder::Written written = _folder->write(_contents);
    // After a failure the contents still count as changed, which is what makes `endStep` try
    // again.
    _changed = written != SaveFolder::Written::Yes;
    _stepsToRetry = _changed ? kRetrySteps : 0;
    if (!_changed) return;
    _writeFailure = _folder->writeFailure();
    switch (written) {
        case SaveFolder::Written::NoRoom: tellOnce(SaveNotice::WriteFailed); break;
        case SaveFolder::Written::Refused:
            if (tellOnce(SaveNotice::WriteRefused)) {
                logError(fmt::format("the save cannot be written in {}: {}", _folder->path().string(), _writeFailure));
            }
            break;
        case SaveFolder::Written::NotAFolder:
            if (tellOnce(SaveNotice::NotAFolder)) {
                logError(
                    fmt::format("the save cannot be kept in {}: a file stands in the way", _folder->path().string()));
            }
            break;
        case SaveFolder::Written::Yes: break;
    }
}

bool SaveFile::tellOnce(SaveNotice notice) {
    // A notice is told once until `close` clears `_told`, so repeated failures neither queue it
    // nor log it again, even with a successful write between them.
    if (!_told.insert(notice).second) return false;
    _notices.push_back(notice);
    return true;
}

SaveFile& saveFile() {
    // Made at the first call and destroyed as the program exits, when the destructor's `close` can
    // still write the last changes.
    static SaveFile file;
    return file;
}

}  // namespace engine
