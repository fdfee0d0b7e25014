/*
 * Turns package names into paths by trying a list of root folders, and remembers which names were
 * already reported. Both the list and that set live in one Package service, so setAssetFolders
 * affects the lookups that follow it. readAsset finds its file through findAsset and reports a
 * failure through reportMissing.
 */
#include "engine/base/Assets.h"

#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

struct Package {
    std::vector<std::string> folders{builtAssetFolder()};
    std::set<std::string> missing;
};

}  // namespace

std::string builtAssetFolder() {
    char* programFolder = SDL_GetBasePath();
    // A program in /game/bin/ gets /game/assets: the ".." is folded away as text, without asking
    // the disk.
    const auto folder = std::filesystem::path(programFolder ? programFolder : ".") / ".." / "assets";
    SDL_free(programFolder);
    return folder.lexically_normal();
}

void setAssetFolders(std::vector<std::string> folders) {
    service<Package>().folders = std::move(folders);
}

std::optional<std::string> findAsset(std::string_view name) {
    // The first folder that has the file wins, hiding files of the same name in later ones.
    for (const std::string& folder : service<Package>().folders) {
        std::string path = fmt::format("{}/{}", folder, name);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::set<std::string> assetsIn(std::string_view folder) {
    std::set<std::string> names;
    for (const std::string& root : service<Package>().folders) {
        std::error_code ignored;
        // A root that lacks this folder sets the error code and gives an empty loop instead of
        // throwing.
        for (const auto& entry : std::filesystem::directory_iterator(fmt::format("{}/{}", root, folder), ignored)) {
            if (entry.is_regular_file(ignored)) names.insert(folder / entry.path().filename());
        }
    }
    return names;
}

std::optional<std::string> readAsset(std::string_view name) {
    std::ifstream file(findAsset(name).value_or(""), std::ios::binary);
    if (!file) {
        reportMissing(name);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string folderOf(std::string_view name) {
    // Without a "/", npos + 1 wraps to 0 and the result is empty; "ui/hit.wav" gives "ui/".
    return std::string(name.substr(0, name.rfind('/') + 1));
}

void reportMissing(std::string_view name, std::string_view problem) {
    // Only a new name is logged, so a second problem with the same name stays silent.
    if (service<Package>().missing.emplace(name).second) logError(fmt::format("{}: {}", name, problem));
}

const std::set<std::string>& missingAssets() {
    return service<Package>().missing;
}

}  // namespace engine
