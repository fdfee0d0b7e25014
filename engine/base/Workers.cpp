#include "engine/base/Workers.h"

#include <SDL_cpuinfo.h>
#include <SDL_thread.h>

namespace engine {

void readyForWorkers() {
    static const bool asked = SDL_HasSSE2();
    (void)asked;
}

void endWorkerThread() {
    SDL_TLSCleanup();
}

}  // namespace engine
