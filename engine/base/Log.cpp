/*
 * Writes debug and error lines to standard error.
 */
#include "engine/base/Log.h"

#include <cstdlib>
#include <iostream>

namespace engine {

void logDebug(std::string_view tag, std::string_view text) {
    // Read at the first call only; a later change has no effect.
    static const bool wanted = std::getenv("SKYREND_DEBUG") != nullptr;
    if (wanted) std::cerr << "debug: " << tag << ": " << text << '\n';
}

void logError(std::string_view text) {
    std::cerr << "error: " << text << '\n';
}

}  // namespace engine
