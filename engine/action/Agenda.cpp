/*
 * Keeps what each node does over time and advances it step by step. An agenda is in a shared list
 * only while it is live and has entries, and advanceAll walks that list once for each kind of
 * entry. Callbacks may add, stop or remove things in mid-step, so stopped entries are only marked
 * and departed agendas leave a null behind; both are cleared away afterwards. A step has to be
 * opened with beginStep first, because entries that carry the current step's number are passed
 * over.
 */
#include "engine/action/Agenda.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

std::int64_t currentStep = 0;

// The live agendas that have entries, oldest first. One that leaves makes a hole, closed after the step.
std::vector<Agenda*>& listed() {
    static auto& agendas = *new std::vector<Agenda*>;  // outlives every node, static ones too
    return agendas;
}

}  // namespace

// Held by shared pointer, so a reference to an entry stays valid when a callback adds others and
// the vector moves its storage.
struct Agenda::Entry {
    Kind kind;
    std::function<bool(Entry&)> advance;  // true once it has finished
    int tag;
    std::string name;
    std::int64_t lastStep = currentStep;  // in which it was added or advanced
    Ticks elapsed = 0;
    Playback playback;
};

Agenda::~Agenda() {
    setListed(false);
}

void Agenda::add(Kind kind, std::function<bool(Entry&)> advance, int tag, std::string_view name) {
    _entries.push_back(std::make_shared<Entry>(Entry{kind, std::move(advance), tag, std::string(name)}));
    setListed(_live);
}

void Agenda::addAction(const Action& action) {
    const auto advance = [this, action, seek = Action::Seek()](Entry& entry) mutable {
        // Begins at the first advance, so the action reads its starting values then and not when
        // it was added.
        if (!seek) seek = action.begin(_owner);
        const Ticks time = std::min(entry.elapsed, action.duration());
        // Finished only if the seek also ran through. One that was paused at its very end stays
        // and is sought there again after it resumes.
        return seek(entry.playback, static_cast<double>(time)) && time == action.duration();
    };
    add(Kind::Action, advance, action.tag());
}

void Agenda::addUpdate() {
    stop(Kind::Update);
    add(Kind::Update, [this](Entry&) {
        _owner.update(kStepSeconds);
        return false;
    });
}

void Agenda::addTimer(float interval, std::function<void(float)> callback, const TimerOptions& options) {
    // Comes before the check for zero calls, so asking for 0 calls still cancels the timer of that
    // name.
    if (!options.name.empty()) stopTimer(options.name);
    if (options.times == 0) return;
    const Ticks period = toTicks(interval), first = options.delay > 0 ? toTicks(options.delay) : period;
    auto advance = [period, callback = std::move(callback), due = first, lastCall = Ticks(),
                    callsLeft = options.times](Entry& entry) mutable {
        if (entry.elapsed < due) return false;
        // Counted from the due time, not from the actual call, so lateness does not add up. With a
        // period of 10 and steps of 4, calls come at 12, 20 and 32, and are told of 12, 8 and 12
        // ticks in seconds. There is at most one call per step.
        due += period;
        callback(toSeconds(entry.elapsed - std::exchange(lastCall, entry.elapsed)));
        return callsLeft > 0 && --callsLeft == 0;
    };
    add(Kind::Timer, std::move(advance), kNoTag, options.name);
}

void Agenda::stop(Kind kind) {
    stopWhere([kind](const Entry& entry) { return entry.kind == kind; });
}

void Agenda::stopAction(int tag) {
    stopWhere([tag](const Entry& entry) { return entry.kind == Kind::Action && entry.tag == tag; });
}

void Agenda::stopTimer(std::string_view name) {
    stopWhere([name](const Entry& entry) { return entry.kind == Kind::Timer && entry.name == name; });
}

void Agenda::stopWhere(const std::function<bool(const Entry&)>& matches) {
    // Entries are marked here and not erased, since one of them may be the one whose callback is
    // running.
    for (const auto& entry : _entries) entry->playback.stopped |= matches(*entry);
    if (!_advancing) sweep();
}

bool Agenda::hasAction(int tag) const {
    return std::ranges::any_of(_entries,
                               [tag](const auto& entry) { return entry->tag == tag && !entry->playback.stopped; });
}

void Agenda::setPaused(bool paused) {
    for (const auto& entry : _entries) entry->playback.paused = paused;
}

void Agenda::setLive(bool live) {
    _live = live;
    setListed(live && !_entries.empty());
}

void Agenda::setListed(bool wanted) {
    if (wanted && _slot < 0) {
        _slot = std::ssize(listed());
        listed().push_back(this);
    } else if (!wanted && _slot >= 0) {
        // A null keeps the other agendas' slots valid and the loops in advanceAll from skipping
        // one.
        listed()[std::exchange(_slot, -1)] = nullptr;
    }
}

void Agenda::advance(Kind kind) {
    // A callback may drop the last other reference to the node, and this agenda is still used up
    // to the sweep below.
    const RefPtr<Node> keepAlive = &_owner;
    _advancing = true;
    // By index: callbacks add entries.
    for (std::size_t i = 0; i < _entries.size() && _live; ++i) {
        Entry& entry = *_entries[i];
        if (entry.kind != kind || entry.lastStep == currentStep) continue;
        if (entry.playback.paused || entry.playback.stopped) continue;
        // A node that leaves and enters again within a step is listed twice, and must still advance once.
        entry.lastStep = currentStep;
        entry.elapsed += kTicksPerStep;
        if (entry.advance(entry)) entry.playback.stopped = true;
    }
    _advancing = false;
    sweep();
}

void Agenda::sweep() {
    std::erase_if(_entries, [](const auto& entry) { return entry->playback.stopped; });
    if (_entries.empty()) setListed(false);
}

void Agenda::beginStep() {
    ++currentStep;
}

void Agenda::advanceAll() {
    std::vector<Agenda*>& agendas = listed();
    for (const Kind kind : {Kind::Action, Kind::Update, Kind::Timer}) {
        // The size is read anew each time because callbacks can list further agendas. These are
        // reached in this step, but their new entries wait for the next.
        for (std::size_t i = 0; i < agendas.size(); ++i) {
            if (agendas[i]) agendas[i]->advance(kind);
        }
    }
    std::erase(agendas, nullptr);
    // Closing holes shifts the rest: in a list of A, null, C, the slot of C goes from 2 to 1.
    for (std::ptrdiff_t i = 0; i < std::ssize(agendas); ++i) agendas[i]->_slot = i;
}

}  // namespace engine
