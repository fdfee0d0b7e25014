// The files behind a SaveFile: the save itself, its copy from the last good start, and damaged ones set aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveDatabase.h"

namespace engine {

class SaveFolder {
public:
    static constexpr char kFileName[] = "save.db";
    static constexpr char kBackupName[] = "backup.db";

    // Unusable: the folder cannot be made or entered, or a file of the save is there but cannot be read, which
    // refusal() tells. A file where the folder belongs is
    // unreachable only: play goes on without saving, and the claim is tried again with each write.
    enum class Claim { Ours, Taken, Unreachable, Unusable };
    enum class Origin { New, File, Backup, Lost };
    enum class Written { Yes, NoRoom, Refused, NotAFolder };

    struct Loaded {
        SaveContents contents;
        Origin origin;
    };

    explicit SaveFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // The claim is a lock that dies with this object or with the process, however that ends.
    Claim claim();
    Loaded load(std::string_view secret);
    // All or nothing.
    Written write(const SaveContents& contents);
    // Why the last write that failed did, in one line.
    const std::string& writeFailure() const { return _writeFailure; }
    const std::filesystem::path& path() const { return _folder; }
    // Why the last claim found the folder unusable, in one line that names it.
    const std::string& refusal() const { return _refusal; }

private:
    std::optional<SaveContents> read(const std::filesystem::path& file) const;
    void replace(const std::filesystem::path& file, const SaveContents& contents) const;
    void refreshBackup(const SaveContents& contents) const;
    void connect(const SaveContents& contents);

    std::filesystem::path _folder;
    int _lock = -1;
    bool _isNotAFolder = false;  // a file stands in its place or in that of a folder above it
    SaveDatabase::Key _key{};
    bool _fileIsOurs = false;  // it was read whole or made here; any other is never written to
    std::optional<SaveDatabase> _database;
    std::string _writeFailure;
    std::string _refusal;
};

}  // namespace engine
