// Caches and other things of which there is one: made on first use, and ended with the application.
#pragma once

#include <functional>
#include <utility>

namespace engine {

// Registers work for the next `endServices`, which does the latest first.
void atShutdown(std::function<void()> work);

// Ends every service; the engine can then be started afresh in the same process.
void endServices();

template <class T>
T& service() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        atShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

}  // namespace engine
