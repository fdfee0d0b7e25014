/*
 * Drives the game for tests: it opens the save, the window and the application in that order, then
 * advances them one step at a time. Settings and items can be put in the save before launch, which
 * goes on with the same open save. Each step lets the pilot act, moves the clock and runs the
 * engine, so game time depends on the number of steps and not on real time.
 */
#include "support/Harness.h"

#include <fmt/core.h>

#include <ctime>
#include <stdexcept>

#include "GameApp.h"
#include "battle/GameLayer.h"
#include "battle/LoadingScene.h"
#include "data/Catalogue.h"
#include "engine/audio/Audio.h"
#include "engine/save/SaveFile.h"
#include "host/desktop/AllocatorPolicy.h"
#include "services/TWTime.h"
#include "store/Store.h"

using namespace engine;

Harness::Harness(std::filesystem::path saveFolder, Vec2 windowSize, bool smoothEdges)
    : _saveFolder(std::move(saveFolder)), _windowSize(windowSize), _smoothEdges(smoothEdges) {
    setAllocatorPolicy();  // as the desktop game does
    JavaHost::install(this);
    setClock("2027-03-01T10:00:00");
    TWTime::setClock([this] { return clockReading(); });
}

Harness::~Harness() {
    // The game closes while its clock still works; the clock's function holds this object and must
    // go before it does.
    close();
    TWTime::setClock({});
}

namespace {

using Clock = std::chrono::system_clock;

// A moment of the clock's range in UTC, as the error gives it.
std::string utcText(Clock::time_point moment) {
    const std::time_t seconds = Clock::to_time_t(moment);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &fields);
    return text;
}

// The game reads the time as a point of the system clock, which counts nanoseconds in 64 bits: some 292 years
// either side of 1970.
bool clockHolds(std::time_t moment) {
    using std::chrono::seconds;
    // Rounded inwards, so that every whole second between the two converts to the clock's unit
    // without overflow.
    const auto earliest = std::chrono::ceil<seconds>(Clock::time_point::min().time_since_epoch()).count();
    const auto latest = std::chrono::floor<seconds>(Clock::time_point::max().time_since_epoch()).count();
    return moment >= earliest && moment <= latest;
}

}  // namespace

void Harness::setClock(std::string_view localTime) {
    const std::string text(localTime);
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // strptime gives null on a mismatch and otherwise where it stopped, so text left over is
    // refused too.
    if (!rest || *rest) throw std::runtime_error("not a time like 2027-03-01T10:00:00: " + text);
    fields.tm_isdst = -1;
    fields.tm_wday = -1;  // which a time that cannot be had leaves as it is
    const std::time_t seconds = std::mktime(&fields);
    // A result of -1 is no proof of failure, as it is also the last second of 1969 in UTC; the
    // untouched weekday is.
    if (fields.tm_wday == -1 || !clockHolds(seconds)) {
        throw std::runtime_error(fmt::format("the clock holds {} to {} (UTC) only: {}",
                                             utcText(std::chrono::ceil<std::chrono::seconds>(Clock::time_point::min())),
                                             utcText(Clock::time_point::max()), text));
    }
    _clockStart = Clock::from_time_t(seconds);
    _clockSteps = 0;
}

// Worked out from the count of steps, not added up, so rounding does not build up: at 60 steps a
// second, step 1 would read 16666 microseconds and step 60 a full second.
Clock::time_point Harness::clockReading() const {
    // At the end of its range the clock stops rather than wrapping round.
    const auto since = std::chrono::duration_cast<Clock::duration>(
        std::chrono::microseconds(_clockSteps * 1'000'000 / kStepsPerSecond));
    // Compared by subtraction, since the sum itself could overflow.
    return _clockStart <= Clock::time_point::max() - since ? _clockStart + since : Clock::time_point::max();
}

void Harness::openSave() {
    if (_saveIsOpen) return;
    if (!saveFile().open(_saveFolder)) throw std::runtime_error("another copy of the game is running");
    _saveIsOpen = true;
}

void Harness::set(std::string_view key, Setting value) {
    openSave();
    if (!_launched) initGoodsStore();  // a file that was never loaded is never written
    saveFile().set(key, value);
}

void Harness::give(std::string_view itemId, int amount) {
    openSave();
    if (!_launched) initGoodsStore();
    store::give(itemId, amount);
}

void Harness::launch() {
    if (_launched) throw std::runtime_error("the game is already running");
    openSave();
    openWindow(_windowSize, _smoothEdges);
    audio().setObserver([this](const std::string& file) { _sounds.push_back(file); });
    appInit();
    _launched = Application::current()->onStartUp();
    step();
}

void Harness::close() {
    // The save closes last, so that the application can still write to it as it ends.
    endApplication();
    saveFile().close();
    _launched = _saveIsOpen = false;
}

void Harness::background() {
    if (director().isLoopRunning()) Application::current()->onEnterBackground();
}

void Harness::foreground() {
    if (!director().isLoopRunning()) Application::current()->onEnterForeground();
}

void Harness::startBattle(GameType type, int sceneId, int planeId) {
    if (sceneId < 0 || sceneId >= kStageCount) throw std::runtime_error("no such stage");
    if (planeId < 0 || planeId >= kPlaneCount) throw std::runtime_error("no such plane");
    // The old battle gets a step to leave before the new one is pushed.
    if (GameLayer::getInstance()) {
        director().popScene();
        step();
    }
    LoadingScene::pushBattle(type, sceneId, planeId);
    step();
}

void Harness::startStage(int sceneId, int planeId) {
    startBattle(GameType::Stage, sceneId, planeId);
}

void Harness::startExpedition(int planeId) {
    startBattle(GameType::Expedition, kExpeditionSceneId, planeId);
}

void Harness::setPilot(bool on) {
    if (on == _pilot.has_value()) return;
    // Lifts a finger that the pilot may be holding, which would otherwise stay down in the game.
    if (_pilot) _pilot->letGo();
    _pilot = on ? std::optional(Pilot()) : std::nullopt;
}

void Harness::step() {
    // The pilot goes first, so that its touches are there when this step runs.
    letPilotThink();
    stepGame();
}

void Harness::letPilotThink() {
    if (_pilot && director().isLoopRunning()) _pilot->think();
}

void Harness::stepGame() {
    ++_clockSteps;
    // Named in full, as a plain step() would call the override and come back here without end.
    Rig::step();
}

std::string Harness::callStatic(const JavaCall& call) {
    calls.push_back(call);
    return call.method == "getVersionName" ? SKYREND_VERSION : "";
}

std::vector<std::string> Harness::textsSentTo(std::string_view method) const {
    std::vector<std::string> texts;
    for (const JavaCall& call : calls) {
        if (call.method != method) continue;
        // A call with no arguments, or whose first is not a string, gives an empty text, so that
        // each call keeps its place.
        const auto* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments.front());
        texts.push_back(text ? *text : "");
    }
    return texts;
}
