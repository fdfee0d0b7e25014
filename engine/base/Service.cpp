/*
 * Keeps the shutdown work as a stack. A service made inside another's constructor registers first,
 * and so outlives it.
 */
#include "engine/base/Service.h"

#include <vector>

#include "engine/base/Ref.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& pendingWork() {
    static std::vector<std::function<void()>> work;
    return work;
}

}  // namespace

void atShutdown(std::function<void()> work) {
    pendingWork().push_back(std::move(work));
}

void endServices() {
    drainAutoreleased();
    while (!pendingWork().empty()) {
        // Taken off before it runs, since work may register more.
        const auto work = std::move(pendingWork().back());
        pendingWork().pop_back();
        work();
        drainAutoreleased();
    }
}

}  // namespace engine
