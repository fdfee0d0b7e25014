// Runs the real game in process: real engine, assets, mixer and save file, with a clock that advances with the
// steps and a recorder in place of the Java side. The same commands always give the same run.
#pragma once

#include <chrono>
#include <filesystem>

#include "data/Codes.h"
#include "engine/save/SaveContents.h"
#include "services/JavaHost.h"
#include "support/Pilot.h"
#include "support/rig/Rig.h"

class Harness : public Rig, private JavaHost {
public:
    explicit Harness(std::filesystem::path saveFolder, engine::Vec2 windowSize = {640, 960}, bool smoothEdges = false);
    ~Harness() override;

    // Local time, as in 2027-03-01T10:00:00, which is also where it starts. Before launch or after. A time that the
    // game's clock cannot hold, some 292 years either side of 1970, is refused.
    void setClock(std::string_view localTime);
    void moveClock(std::chrono::seconds by) { _clockStart += by; }
    // `set` is for before launch: the game reads its settings once.
    void set(std::string_view key, engine::Setting value);
    void give(std::string_view itemId, int amount);

    void launch();
    bool isLaunched() const { return _launched; }
    // As closing the window does. The game can then be launched again.
    void close();
    void background();
    void foreground();
    void step() override;
    // The two halves of a step, for timing the game without the pilot.
    void letPilotThink();
    void stepGame();

    // Pushes the loading scene over the running one; a battle that is running is left first.
    void startStage(int sceneId, int planeId = 0);
    void startExpedition(int planeId = 0);
    // While it is on, the pilot flies every step of a battle.
    void setPilot(bool on);

    // Every Java call so far, and the first arguments of those to one method.
    std::vector<JavaCall> calls;
    std::vector<std::string> textsSentTo(std::string_view method) const;
    // The sound files played since this was last asked.
    std::vector<std::string> takeSounds() { return std::exchange(_sounds, {}); }

private:
    std::string callStatic(const JavaCall& call) override;
    std::chrono::system_clock::time_point clockReading() const;
    void openSave();
    void startBattle(GameType type, int sceneId, int planeId);

    std::filesystem::path _saveFolder;
    engine::Vec2 _windowSize;
    bool _smoothEdges;
    bool _saveIsOpen = false, _launched = false;
    std::chrono::system_clock::time_point _clockStart;
    std::int64_t _clockSteps = 0;
    std::vector<std::string> _sounds;
    std::optional<Pilot> _pilot;
};
