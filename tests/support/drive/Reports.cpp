/*
 * Answers questions about the running game by adding fields to a JSON object that the caller has
 * opened and will close. The tree and the state are gathered from the scene's visible nodes, the
 * save file, the harness and the battle's shared instances. The benchmark is different: it moves
 * the game on, letting the pilot think, stepping and drawing once per frame, and then sums up the
 * times and counts.
 */
#include "support/drive/Reports.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "GameControllers.h"
#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/Player.h"
#include "engine/base/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/save/SaveFile.h"
#include "engine/text/Lettering.h"
#include "support/rig/GlCalls.h"

using namespace engine;

namespace {

// Under the mangling used here, engine::Layer reads N6engine5LayerE, while a global class such as
// GameLayer reads 9GameLayer.
bool isLayerOfTheGame(const Node& node) {
    // The engine's classes are in its namespace, and a mangled name shows that by its first letter.
    return dynamic_cast<const Layer*>(&node) && !std::string_view(typeid(node).name()).starts_with("N6engine");
}

double millisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The times come by value, so sorting leaves the caller's list in frame order. There must be at
// least one. Of 300 times it takes index 150 as the median, 297 as p99 and 299 as the maximum;
// with 100 or fewer, p99 is the maximum itself.
void reportSpread(Json& json, std::string_view name, std::vector<double> times) {
    std::ranges::sort(times);
    json.objectField(name, [&] {
        json.field("median", times[times.size() / 2]);
        json.field("p99", times[times.size() * 99 / 100]);
        json.field("max", times.back());
    });
}

// Uses the battle's layers without a check, so it may be called only while they exist; reportState
// asks for GameLayer first.
void reportBattle(Json& json) {
    const Player* player = Player::getInstance();  // none once it has flown out
    json.field("started", GameLayer::getInstance()->getIsStart());
    json.field("hp", player ? player->getHp() : 0);
    json.field("score", HudLayer::getInstance()->getScore());
    // Half the visible size is added to the player's position: on a view of 640 x 960, a position
    // of 0, 0 is reported as 320, 480. Without a player the field is 0, 0.
    json.field("player", player ? player->getPosition() + visibleSize() / 2.f : Vec2());
    json.field("enemies", EnemyController::_normalEnemies.size() + EnemyController::_lastEnemies.size() +
                              EnemyController::_showNorEnemies.size() + EnemyController::_showLastEnemies.size());
    json.field("bullets", BulletController::_bullets.size());
    json.field("distance", GameLayer::getInstance()->getcurDist());
    // These are also part of the "enemies" sum above.
    json.field("bosses", EnemyController::_lastEnemies.size());
}

}  // namespace

void reportTree(Json& json) {
    json.arrayField("nodes", [&] {
        for (const Node* node : Rig::visibleNodes()) {
            json.object([&] {
                json.field("class", Rig::classOf(*node));
                json.field("name", node->getName());
                json.field("tag", node->getTag());
                json.field("x", Rig::centreOf(*node).x);
                json.field("y", Rig::centreOf(*node).y);
                // A node that holds no text still gets the field, empty, so all entries have the
                // same shape.
                const auto* words = dynamic_cast<const TextSource*>(node);
                json.field("text", words ? words->getText() : "");
            });
        }
    });
}

void reportState(Json& json, Harness& game) {
    const Scene* scene = director().getRunningScene();
    // Before a scene runs there is none, and the tag says so.
    json.field("scene", scene ? scene->getTag() : kNoTag);
    json.arrayField("layers", [&] {
        for (const Node* node : Rig::visibleNodes()) {
            if (isLayerOfTheGame(*node)) json.value(Rig::classOf(*node));
        }
    });
    json.field("alive", Ref::liveCount());
    json.objectField("settings", [&] {
        for (const auto& [key, value] : saveFile().contents().settings) json.field(key, value);
    });
    json.objectField("goods", [&] {
        for (const auto& [itemId, balance] : saveFile().contents().balances) json.field(itemId, balance);
    });
    json.arrayField("calls", [&] {
        // Each call is one flat list, the method first and its arguments after it.
        for (const JavaCall& call : game.calls) {
            json.array([&] {
                json.value(call.method);
                for (const JavaArgument& argument : call.arguments) json.value(argument);
            });
        }
    });
    json.arrayField("sounds", [&] {
        for (const std::filesystem::path file : game.takeSounds()) json.value(file.filename().string());
    });
    json.field("missing", missingAssets());
    // The field is left out when there is no battle, so its presence tells a reader that one is
    // on.
    if (GameLayer::getInstance()) json.objectField("battle", [&] { reportBattle(json); });
}

// Needs at least one frame, because the spreads index into the times and the means divide by the
// count.
void reportBenchmark(Json& json, Harness& game, int frames) {
    std::vector<double> steps, draws, wholes;
    int mostDrawCalls = 0, mostFlushes = 0;
    double allDrawCalls = 0, allFlushes = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Done before either timer starts, so the pilot's own work is not in the figures.
        game.letPilotThink();
        const int flushesBefore = rig::glFlushesAndFinishes();
        int flushes = 0;  // the game's own in its step and draw; the finish that ends the timing is not
        steps.push_back(millisecondsFor([&] { game.stepGame(); }));
        draws.push_back(millisecondsFor([&] {
            director().draw();
            flushes = rig::glFlushesAndFinishes() - flushesBefore;
            // GL may queue its work; waiting for it here puts the rendering itself into the draw
            // time, not just the issuing of calls.
            glFinish();
        }));
        wholes.push_back(steps.back() + draws.back());
        mostDrawCalls = std::max(mostDrawCalls, renderer().getDrawCalls());
        allDrawCalls += renderer().getDrawCalls();
        mostFlushes = std::max(mostFlushes, flushes);
        allFlushes += flushes;
    }
    // Each spread is sorted by itself, so the median frame need not be the median step plus the
    // median draw.
    reportSpread(json, "step_ms", steps);
    reportSpread(json, "draw_ms", draws);
    reportSpread(json, "frame_ms", wholes);
    json.field("draw_calls", mostDrawCalls);
    json.field("draw_calls_mean", allDrawCalls / frames);
    json.field("flushes", mostFlushes);
    json.field("flushes_mean", allFlushes / frames);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak resident size in KiB, so 204800 reads as 200. It is the peak of the
    // whole process so far, not of these frames alone.
    json.field("rss_mb", usage.ru_maxrss / 1024.0);
}
