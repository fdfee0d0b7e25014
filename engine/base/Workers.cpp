#include "engine/base/Workers.h"

#include <SDL_cpuinfo.h>

namespace engine {

void readyForWorkers() {
    static const bool asked = SDL_HasSSE2();
    (void)asked;
}

}  // namespace engine
