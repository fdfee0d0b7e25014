// Finding and reading the files of the asset package, and the list of what was asked for in vain.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The package of this build: the folder "assets" beside the running program's own folder.
std::string builtAssetFolder();
// Names are looked up in these folders, in order. Until it is called there is only the built one.
void setAssetFolders(std::vector<std::string> folders);

// Where a file of the package lies, if it exists. Reports nothing.
std::optional<std::string> findAsset(std::string_view name);
// The names of the files in a folder of the package.
std::set<std::string> assetsIn(std::string_view folder);
// A file's bytes. One that cannot be read is reported.
std::optional<std::string> readAsset(std::string_view name);
// A name up to and including its last "/".
std::string folderOf(std::string_view name);

// Logs, once for each name, that a file, frame, widget, movement or text is absent or unusable.
void reportMissing(std::string_view name, std::string_view problem = "not found");
const std::set<std::string>& missingAssets();

}  // namespace engine
