// Everything that a save file holds.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using Setting = std::variant<int, bool>;

struct SaveContents {
    std::map<std::string, Setting, std::less<>> settings;
    std::map<std::string, int, std::less<>> balances;

    bool operator==(const SaveContents&) const = default;
};

}  // namespace engine
