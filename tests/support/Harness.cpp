#include "support/Harness.h"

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
    TWTime::setClock(
        [this] { return _clockStart + std::chrono::microseconds(_clockSteps * 1'000'000 / kStepsPerSecond); });
}

Harness::~Harness() {
    close();
    TWTime::setClock({});
}

void Harness::setClock(std::string_view localTime) {
    const std::string text(localTime);
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    if (!rest || *rest) throw std::runtime_error("not a time like 2027-03-01T10:00:00: " + text);
    fields.tm_isdst = -1;
    _clockStart = std::chrono::system_clock::from_time_t(std::mktime(&fields));
    _clockSteps = 0;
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
    if (_pilot) _pilot->letGo();
    _pilot = on ? std::optional(Pilot()) : std::nullopt;
}

void Harness::step() {
    letPilotThink();
    stepGame();
}

void Harness::letPilotThink() {
    if (_pilot && director().isLoopRunning()) _pilot->think();
}

void Harness::stepGame() {
    ++_clockSteps;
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
        const auto* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments.front());
        texts.push_back(text ? *text : "");
    }
    return texts;
}
