/*
 * Reads each property list once and hands out references to the parsed values, which stay valid
 * because a map entry here is neither replaced nor erased.
 */
#include "services/ParticleManager.h"

#include "engine/base/Service.h"

using namespace engine;

ParticleManager* ParticleManager::getInstance() {
    return &service<ParticleManager>();
}

void ParticleManager::AddPlistData(std::string_view file, std::string_view key) {
    // The check comes first because emplace's argument would read the file even for a key already
    // held.
    if (!descriptions.contains(key)) descriptions.emplace(key, readPropertyList(file));
}

const Value& ParticleManager::GetPlistData(std::string_view key) const {
    static const Value kEmpty{Value::Dictionary{}};
    const auto found = descriptions.find(key);
    return found == descriptions.end() ? kEmpty : found->second;
}
