// The log: lines on standard error. Debug lines show only when SKYREND_DEBUG is set.
#pragma once

#include <string_view>

namespace engine {

void logDebug(std::string_view tag, std::string_view text);
void logError(std::string_view text);

}  // namespace engine
