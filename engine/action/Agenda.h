// What a node does over time: its actions, its per-step update and its timers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

struct TimerOptions {
    static constexpr int kForever = -1;

    std::string_view name;  // to cancel it by; starting a timer replaces the one of the same name
    float delay = 0;        // to the first call; 0 means one interval
    int times = kForever;   // calls in all
};

class Agenda {
public:
    // In the order in which they run within a step.
    enum class Kind { Action, Update, Timer };

    explicit Agenda(Node& owner) : _owner(owner) {}
    ~Agenda();

    void addAction(const Action& action);
    void addUpdate();
    void addTimer(float interval, std::function<void(float)> callback, const TimerOptions& options);

    void stop(Kind kind);
    void stopAction(int tag);
    void stopTimer(std::string_view name);
    bool hasAction(int tag) const;

    // Affects what is on the agenda now, not what is added later.
    void setPaused(bool paused);
    // Only the agendas of nodes in the running scene advance.
    void setLive(bool live);

    // Runs one step of every live agenda. What is added during a step first advances in the next.
    static void advanceAll();
    // Opens a step: everything added so far takes part in it.
    static void beginStep();

private:
    struct Entry;
    void add(Kind kind, std::function<bool(Entry&)> advance, int tag = kNoTag, std::string_view name = {});
    void stopWhere(const std::function<bool(const Entry&)>& matches);
    void advance(Kind kind);
    void sweep();
    void setListed(bool listed);

    Node& _owner;
    std::vector<std::shared_ptr<Entry>> _entries;
    std::ptrdiff_t _slot = -1;  // in the list of live agendas
    bool _live = false;
    bool _advancing = false;
};

}  // namespace engine
