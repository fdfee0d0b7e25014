/*
 * Keeps observers in the order they registered and, on a post, calls those whose name matches
 * before returning. The one centre is made by `service` on first use and ends with the other
 * services.
 */
#include "engine/base/Notifications.h"

#include "engine/base/Service.h"

namespace engine {

void NotificationCenter::observe(const void* owner, std::string_view name, std::function<void()> callback) {
    _observers.push_back(std::make_shared<Observer>(Observer{owner, std::string(name), std::move(callback)}));
}

void NotificationCenter::removeObservers(const void* owner) {
    std::erase_if(_observers, [owner](const auto& observer) { return observer->owner == owner; });
}

void NotificationCenter::post(std::string_view name) {
    // Weak, so that an observer removed by an earlier one is not called.
    const std::vector<std::weak_ptr<Observer>> observers(_observers.begin(), _observers.end());
    for (const auto& weak : observers) {
        // The lock holds the observer through its own callback, so a callback may remove itself;
        // one added meanwhile waits for the next post.
        if (const auto observer = weak.lock(); observer && observer->name == name) observer->callback();
    }
}

NotificationCenter& notifications() {
    return service<NotificationCenter>();
}

}  // namespace engine
