#include "engine/save/SaveFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool isPresent(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

// Renames a database to the first free "<name>.damaged-<n>". Its log goes too, or it would be replayed into the
// file that takes its place.
void setAside(const fs::path& file) {
    fs::path aside;
    int number = 0;
    do {
        aside = withSuffix(file, fmt::format(".damaged-{}", ++number));
    } while (isPresent(aside) || isPresent(withSuffix(aside, "-wal")));

    for (const char* suffix : {"", "-wal"}) {
        if (isPresent(withSuffix(file, suffix))) fs::rename(withSuffix(file, suffix), withSuffix(aside, suffix));
    }
    fs::remove(withSuffix(file, "-shm"));
}

// The system's message, to follow a colon in a line.
std::string plainMessage(int error) {
    std::string message = std::generic_category().message(error);
    if (!message.empty()) message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    return message;
}

std::string refusalOf(fmt::format_string<std::string, std::string> text, const fs::path& path, int error) {
    return fmt::format(text, path.string(), plainMessage(error));
}

// The nearest folder above `path` that is there, which is where making the rest fails.
fs::path nearestPresent(fs::path path) {
    std::error_code ignored;
    while (path.has_relative_path() && !fs::exists(path, ignored)) path = path.parent_path();
    return path;
}

// What a link that leads nowhere names; nothing for anything else.
std::optional<fs::path> danglingTarget(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error) || fs::exists(path, error) || error.value() == EACCES) return std::nullopt;
    return fs::read_symlink(path, error);
}

// Why a file of the save cannot be read as it stands; nothing when it can, or is not there. Such a file is not
// damaged, and is never set aside or replaced.
std::optional<std::string> whyUnreadable(const fs::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return refusalOf("the save file {} cannot be looked at: {}", file, errno);
    }
    if (const auto target = danglingTarget(file)) {
        return fmt::format("the save file {} is a link to {}, which is not there", file.string(), target->string());
    }
    if (S_ISLNK(status.st_mode) && ::stat(file.c_str(), &status) != 0) {
        return refusalOf("the save file {} cannot be followed: {}", file, errno);
    }
    if (S_ISDIR(status.st_mode)) return fmt::format("the save file {} is a folder", file.string());
    if (!S_ISREG(status.st_mode)) return fmt::format("the save file {} is not a plain file", file.string());
    const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return refusalOf("the save file {} cannot be opened: {}", file, errno);
    ::close(handle);
    return std::nullopt;
}

}  // namespace

SaveFolder::~SaveFolder() {
    // Closing a writer folds the log into the file, so that the file alone is the whole save.
    try {
        if (_fileIsOurs && !_database) _database.emplace(_folder / kFileName, SaveDatabase::Mode::Write, _key);
    } catch (const SaveDatabase::Error&) {
        // The log stays, and is read at the next start.
    }
    _database.reset();
    if (_lock >= 0) ::close(_lock);
}

SaveFolder::Claim SaveFolder::claim() {
    if (_lock >= 0) return Claim::Ours;
    _refusal.clear();
    std::error_code making;
    fs::create_directories(_folder, making);
    const int handle = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int opening = errno;
    _isNotAFolder = handle < 0 && opening == ENOTDIR;
    if (_isNotAFolder) return Claim::Unreachable;
    if (handle < 0) {
        std::error_code ignored;
        if (const auto target = danglingTarget(_folder)) {
            _refusal = fmt::format("the save folder {} is a link to {}, which is not there", _folder.string(),
                                   target->string());
        } else if (fs::is_directory(_folder, ignored)) {
            _refusal = refusalOf("the save folder {} cannot be entered: {}", _folder, opening);
        } else {
            _refusal = fmt::format("the save folder {} cannot be made in {}: {}", _folder.string(),
                                   nearestPresent(_folder).string(), plainMessage(making ? making.value() : opening));
        }
        return Claim::Unusable;
    }
    // A folder may open for its list of names and still refuse the files in it.
    if (::faccessat(handle, ".", X_OK, AT_EACCESS) != 0) {
        _refusal = refusalOf("the save folder {} cannot be entered: {}", _folder, errno);
        ::close(handle);
        return Claim::Unusable;
    }
    // A file system that has no locks at all is no reason to refuse to play.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(handle);
        return Claim::Taken;
    }
    // Each of the save's files that is there has to open: a log that does not would drop its commits from the read,
    // and a save or a copy that does not would be taken for a damaged one and set aside.
    const fs::path file = _folder / kFileName;
    for (const fs::path& each : {file, withSuffix(file, "-wal"), withSuffix(file, "-shm"), _folder / kBackupName}) {
        if (auto why = whyUnreadable(each)) {
            _refusal = std::move(*why);
            ::close(handle);
            return Claim::Unusable;
        }
    }
    _lock = handle;
    return Claim::Ours;
}

SaveFolder::Loaded SaveFolder::load(std::string_view secret) {
    if (secret.size() != _key.size()) throw std::invalid_argument("the save file's secret must have 16 characters");
    std::ranges::copy(secret, _key.begin());

    if (auto contents = read(_folder / kFileName)) {
        _fileIsOurs = true;
        refreshBackup(*contents);
        return {std::move(*contents), Origin::File};
    }
    if (auto contents = read(_folder / kBackupName)) return {std::move(*contents), Origin::Backup};
    return {{}, isPresent(_folder / kFileName) ? Origin::Lost : Origin::New};
}

SaveFolder::Written SaveFolder::write(const SaveContents& contents) {
    bool isRoom = false;
    try {
        if (!_database) connect(contents);
        _database->write(contents);
        return Written::Yes;
    } catch (const SaveDatabase::Error& error) {
        _writeFailure = error.what();
        isRoom = error.isRoom;
    } catch (const std::system_error& error) {
        // From making the file anew: the draft, or its rename into place.
        _writeFailure = error.what();
        isRoom = error.code() == std::errc::no_space_on_device || error.code() == std::errc::file_too_large ||
                 error.code().value() == EDQUOT;
    } catch (const std::runtime_error& error) {
        _writeFailure = error.what();
    }
    _database.reset();  // which rolls back
    if (_isNotAFolder) return Written::NotAFolder;
    return isRoom ? Written::NoRoom : Written::Refused;
}

std::optional<SaveContents> SaveFolder::read(const fs::path& file) const {
    if (!isPresent(file)) return std::nullopt;
    try {
        return SaveDatabase(file, SaveDatabase::Mode::Read, _key).read();
    } catch (const SaveDatabase::Error& error) {
        if (error.isDamage) return std::nullopt;
    }
    // Reading needs room for an index beside the file, which a full or read-only disk does not have.
    for (const auto mode : {SaveDatabase::Mode::ReadAlone, SaveDatabase::Mode::ReadFrozen}) {
        try {
            return SaveDatabase(file, mode, _key).read();
        } catch (const SaveDatabase::Error&) {
        }
    }
    return std::nullopt;
}

// A file appears under its name only when it is whole.
void SaveFolder::replace(const fs::path& file, const SaveContents& contents) const {
    const fs::path draft = withSuffix(file, ".new");
    fs::remove(draft);
    try {
        SaveDatabase(draft, SaveDatabase::Mode::Create, _key).write(contents);
        fs::rename(draft, file);
    } catch (const std::runtime_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    ::fsync(_lock);
}

void SaveFolder::refreshBackup(const SaveContents& contents) const {
    const fs::path backup = _folder / kBackupName;
    const auto previous = read(backup);
    if (previous == contents) return;
    try {
        if (!previous) setAside(backup);
        replace(backup, contents);
    } catch (const std::runtime_error&) {
        // The older copy stays. If the disk is at fault, the first commit tells the player.
    }
}

void SaveFolder::connect(const SaveContents& contents) {
    if (claim() != Claim::Ours) {
        throw std::runtime_error(_refusal.empty() ? "the save folder cannot be claimed" : _refusal);
    }
    const fs::path file = _folder / kFileName;
    if (!_fileIsOurs || !isPresent(file)) {
        setAside(file);
        replace(file, contents);
        _fileIsOurs = true;
    }
    try {
        _database.emplace(file, SaveDatabase::Mode::Write, _key);
    } catch (const SaveDatabase::Error& error) {
        _fileIsOurs = !error.isDamage;
        throw;
    }
}

}  // namespace engine
