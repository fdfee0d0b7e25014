/*
 * Chooses the save folder from the environment, then from the user's account; the first source
 * with a usable path wins, and the folder is not created here.
 */
#include "host/desktop/SaveLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path variable(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty variables look the same to the callers, which test only for an empty path.
    return value ? value : "";
}

fs::path absoluteVariable(const char* name) {
    fs::path path = variable(name);
    return path.is_absolute() ? path : fs::path();
}

// From the password database.
fs::path accountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where there is no fixed limit; the buffer then starts at 16384 bytes and
    // doubles while the entry does not fit.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // The entry's strings lie in the buffer, so the path is copied out before that goes.
    return found && found->pw_dir ? fs::path(found->pw_dir) : fs::path();
}

}  // namespace

fs::path saveFolder() {
    if (auto chosen = variable("SKYREND_SAVE_DIR"); !chosen.empty()) return chosen;
    if (auto data = absoluteVariable("XDG_DATA_HOME"); !data.empty()) return data / "skyrend";
    fs::path home = absoluteVariable("HOME");
    if (home.empty()) home = accountHome();
    if (!home.is_absolute()) {
        throw std::runtime_error(
            "there is no home folder to keep the save in; set SKYREND_SAVE_DIR to a folder for it");
    }
    return home / ".local/share/skyrend";
}
