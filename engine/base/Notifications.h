// The notification centre: named events, delivered at once to whoever observes them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    // `owner` only identifies the observer for `removeObservers`, which it must call before it goes.
    void observe(const void* owner, std::string_view name, std::function<void()> callback);
    void removeObservers(const void* owner);
    void clear() { _observers.clear(); }
    void post(std::string_view name);

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::function<void()> callback;
    };
    std::vector<std::shared_ptr<Observer>> _observers;
};

NotificationCenter& notifications();

}  // namespace engine
