// Where the desktop keeps the save file.
#pragma once

#include <filesystem>

// SKYREND_SAVE_DIR if it is set, else "skyrend" in the user's data folder: XDG_DATA_HOME, or ".local/share" in the
// home folder. A relative data or home folder would move with the folder the game is started from, so it is passed
// over, and the home folder of the user's account is taken. Throws when there is none.
std::filesystem::path saveFolder();
