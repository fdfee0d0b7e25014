#include "engine/save/SaveDatabase.h"

#include <fmt/format.h>
#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace engine {

namespace {

static_assert(std::tuple_size_v<SaveDatabase::Key> == crypto_shorthash_KEYBYTES);

constexpr char kSchema[] =
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL, is_bool INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE balances (item TEXT PRIMARY KEY, amount INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE checksum (value TEXT NOT NULL);";

bool isOutOfRoom(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

int lastErrorOf(sqlite3_file* file) {
    int error = 0;
    if (file && file->pMethods) file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

// The system's error behind a failed read or write. The connection keeps it only for some statements; each of the
// file and its log keeps its own last one.
int systemErrorOf(sqlite3* connection) {
    if (const int error = sqlite3_system_errno(connection)) return error;
    int error = 0;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    if (error) return error;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK) return 0;
    return lastErrorOf(log);
}

void check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements are fixed and name their columns, so a plain error means that a table or a column has gone.
    const int primary = result & 0xff;
    const bool damage = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
    // The system's own error says more, and tells a full disk from a faulty one.
    const bool ofTheSystem = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL;
    const int systemError = connection && ofTheSystem ? systemErrorOf(connection) : 0;
    std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result);
    if (systemError != 0) message += fmt::format(" ({})", std::strerror(systemError));
    throw SaveDatabase::Error(message, damage, primary == SQLITE_FULL || isOutOfRoom(systemError));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : _connection(connection) {
        check(connection, sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool nextRow() {
        const int result = sqlite3_step(_statement);
        check(_connection, result);
        return result == SQLITE_ROW;
    }

    // A number beyond an int, which only an edit of the file can leave, reads as the nearest int.
    int integer(int column) const {
        constexpr sqlite3_int64 kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(sqlite3_column_int64(_statement, column), kLeast, kMost));
    }

    std::string text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? text : "";
    }

    template <typename... Values>
    void run(const Values&... values) {
        int index = 0;
        (bind(++index, values), ...);
        nextRow();
        sqlite3_reset(_statement);
    }

private:
    void bind(int index, int value) { check(_connection, sqlite3_bind_int(_statement, index, value)); }
    void bind(int index, const std::string& value) {
        check(_connection, sqlite3_bind_text(_statement, index, value.c_str(), -1, SQLITE_TRANSIENT));
    }

    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

std::string firstText(sqlite3* connection, const char* sql) {
    Statement query(connection, sql);
    return query.nextRow() ? query.text(0) : "";
}

std::string checksumOf(const SaveContents& contents, const SaveDatabase::Key& key) {
    std::string message;
    for (const auto& [item, amount] : contents.balances) message += fmt::format("{}:{}={};", item.size(), item, amount);
    std::array<unsigned char, crypto_shorthash_BYTES> hash;
    crypto_shorthash(hash.data(), reinterpret_cast<const unsigned char*>(message.data()), message.size(), key.data());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

// Every byte of the path is escaped, so that none can be taken for a parameter.
std::string uriOf(const std::filesystem::path& file, SaveDatabase::Mode mode) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += fmt::format("%{:02x}", byte);
    return mode == SaveDatabase::Mode::ReadFrozen ? uri + "?immutable=1" : uri;
}

}  // namespace

SaveDatabase::SaveDatabase(const std::filesystem::path& file, Mode mode, const Key& key)
    : _connection(nullptr, sqlite3_close), _key(key) {
    if (sodium_init() < 0) throw Error("the checksum library cannot start", false);

    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(uriOf(file, mode).c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    check(connection, result);

    switch (mode) {
        case Mode::Create:
            // A new file is thrown away unless it is finished, so it needs no journal.
            execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL");
            execute(kSchema);
            break;
        case Mode::Write: execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL"); break;
        case Mode::ReadAlone: execute("PRAGMA locking_mode = EXCLUSIVE"); [[fallthrough]];
        case Mode::Read:
        case Mode::ReadFrozen:
            // A file that turns out to be damaged must be left exactly as it is.
            check(connection, sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    }
}

SaveContents SaveDatabase::read() {
    sqlite3* connection = _connection.get();
    if (firstText(connection, "PRAGMA integrity_check") != "ok") throw Error("the file is inconsistent", true);

    SaveContents contents;
    for (Statement row(connection, "SELECT key, value, is_bool FROM settings"); row.nextRow();) {
        contents.settings[row.text(0)] = row.integer(2) ? Setting(row.integer(1) != 0) : Setting(row.integer(1));
    }
    for (Statement row(connection, "SELECT item, amount FROM balances"); row.nextRow();) {
        contents.balances[row.text(0)] = row.integer(1);
    }
    if (firstText(connection, "SELECT value FROM checksum") != checksumOf(contents, _key)) {
        throw Error("the balances fail their checksum", true);
    }
    return contents;
}

void SaveDatabase::write(const SaveContents& contents) {
    sqlite3* connection = _connection.get();
    execute("BEGIN IMMEDIATE; DELETE FROM settings; DELETE FROM balances; DELETE FROM checksum");
    // Each insert names its columns, so that a table to which a later version added one still takes it.
    Statement addSetting(connection, "INSERT INTO settings (key, value, is_bool) VALUES (?, ?, ?)");
    for (const auto& [key, setting] : contents.settings) {
        const int value = std::visit([](auto held) -> int { return held; }, setting);
        addSetting.run(key, value, std::holds_alternative<bool>(setting));
    }
    Statement addBalance(connection, "INSERT INTO balances (item, amount) VALUES (?, ?)");
    for (const auto& [item, amount] : contents.balances) addBalance.run(item, amount);
    Statement(connection, "INSERT INTO checksum (value) VALUES (?)").run(checksumOf(contents, _key));
    execute("COMMIT");
}

void SaveDatabase::execute(const char* sql) {
    check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine
