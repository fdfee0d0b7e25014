// Particle descriptions by a short key, read while a battle loads so that no frame of it waits for a file.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

class ParticleManager {
public:
    static ParticleManager* getInstance();

    // A key keeps its first description.
    void AddPlistData(std::string_view file, std::string_view key);
    // Empty for a key that was never added.
    const engine::Value& GetPlistData(std::string_view key) const;

private:
    std::map<std::string, engine::Value, std::less<>> descriptions;
};
