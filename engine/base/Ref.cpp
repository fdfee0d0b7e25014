/*
 * Counts live objects, deletes each as its last reference goes, and keeps leased ones in a list
 * whose references `drainAutoreleased` drops.
 */
#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Not atomic, so objects must be made and ended on one thread.
std::size_t liveObjects = 0;

std::vector<RefPtr<Ref>>& leases() {
    static std::vector<RefPtr<Ref>> objects;
    return objects;
}

}  // namespace

Ref::Ref() {
    ++liveObjects;
}

Ref::~Ref() {
    --liveObjects;
}

std::size_t Ref::liveCount() {
    return liveObjects;
}

void Ref::release() {
    if (--_references == 0) delete this;
}

void autorelease(Ref* object) {
    leases().emplace_back(object);
}

void drainAutoreleased() {
    // A destructor may lease further objects.
    while (!leases().empty()) std::exchange(leases(), {}).clear();
}

}  // namespace engine
