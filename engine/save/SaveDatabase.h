// One SQLite file of settings and balances, with a keyed checksum over the balances.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/save/SaveContents.h"

struct sqlite3;

namespace engine {

class SaveDatabase {
public:
    using Key = std::array<unsigned char, 16>;

    enum class Mode {
        Read,
        ReadAlone,   // under an exclusive lock, which needs no shared index
        ReadFrozen,  // the file alone, without its log
        Write,
        Create,
    };

    // Every failure is thrown as this. Its message says what failed, in one line.
    struct Error : std::runtime_error {
        Error(const std::string& message, bool damage, bool room = false)
            : runtime_error(message), isDamage(damage), isRoom(room) {}

        bool isDamage;  // the file is at fault, not the disk
        bool isRoom;    // the disk or the user's quota is full, or a file has reached the size it may have
    };

    SaveDatabase(const std::filesystem::path& file, Mode mode, const Key& key);

    SaveContents read();
    // Replaces everything in one transaction. After a failure the object is only fit to be destroyed.
    void write(const SaveContents& contents);

private:
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    Key _key;
};

}  // namespace engine
