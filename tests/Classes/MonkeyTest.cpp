// Plays the game with seeded random input: taps anywhere and on controls, drags, several fingers at once, the back
// key, the background, clock jumps both ways, and restarts. It starts from an empty save and from a rich one.
//
// After every move, no balance in the save is below nought and no level is above its top. Every episode ends by
// bringing the game to rest, as a player who wants out would: at most kMostWaysOut times, tap a control that closes,
// declines or leaves what is on top (or press the back key when there is none), and wait. Rest is the title, the hub
// with nothing over it, or a tutorial that shows what to touch, since the tutorial keeps a new player on its path.
// At the end the game is closed and must leave no object alive; the sanitizers' build also looks for leaks.
//
// SKYREND_MONKEY_STEPS sets the moves of each run and SKYREND_MONKEY_SEED the first seed, so a long run can be had by
// hand: SKYREND_MONKEY_STEPS=1000000 game-tests --gtest_filter='Seeds/Monkey.*'.
#include <cstdlib>
#include <deque>
#include <numeric>
#include <random>
#include <ranges>
#include <sstream>

#include "data/PlaneManager.h"
#include "engine/Ui.h"
#include "scene/MainLayer.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr int kStepsByDefault = 2000;
constexpr int kMovesPerEpisode = 250;
constexpr int kMostWaysOut = 40;
constexpr int kTrailLength = 60;

// Controls that close, decline or leave what they are on. Some names mean that only on the screen named with them.
struct WayOut {
    const char* control;
    const char* screen = nullptr;
};
constexpr WayOut kWaysOut[] = {
    {"btn_close"},  {"offer_close"}, {"pop_update_btn_back"},      {"btn_back"},        {"pause_btn_exit"},
    {"pop_btn_ok"}, {"btn_get"},     {"btn_right", "RebornLayer"}, {"btn", "num_hour"}, {"btn_plane", "ScoreLayer"},
    {"btn_pause"},  {"Storylayer"},
};

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

enum class Save { Empty, Rich };

class Monkey : public GameTest, public testing::WithParamInterface<std::tuple<Save, int>> {
protected:
    void SetUp() override {
        if (std::get<Save>(GetParam()) == Save::Rich) beRich();
        launch();
    }

    void beRich() {
        beVeteran();
        give(item::kGold, 50'000'000);
        for (const char* plane : {item::kPlane2, item::kPlane3, item::kPlane4, item::kExpeditionMode}) give(plane, 1);
        for (const char* level : item::kPlaneLevels) give(level, kMaxPlaneLevel - 2);
        for (const char* skill : item::kSkillLevels) give(skill, kMaxSkillLevel - 1);
        for (const char* charge : {item::kShieldCharge, item::kStrikeCharge, item::kReviveCount, item::kFullFireBoost,
                                   item::kDoubleScoreBoost, item::kSprintBoost}) {
            give(charge, 50);
        }
        set(saved::kPassId, 40);
        set(saved::kFinishedCount, 300);
        set(saved::kFinishedBossCount, 40);
    }

    // Plays `moves` moves, and brings the game to rest after every episode and at the end.
    void play(int seed, int moves) {
        random.seed(seed);
        for (int move = 1; move <= moves; ++move) {
            playOneMove();
            expectSoundBalances();
            if (HasFailure()) return reportTrail(seed, move);
            if (move % kMovesPerEpisode == 0 || move == moves) {
                // What the harness records would otherwise grow for as long as the run.
                takeSounds();
                calls.clear();
                bringToRest();
                if (HasFailure()) return reportTrail(seed, move);
            }
        }
        close();
        EXPECT_EQ(Ref::liveCount(), 0u);
    }

private:
    int below(int n) { return std::uniform_int_distribution(0, n - 1)(random); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    Vec2 anywhere() { return {between(0, visibleSize().x), between(0, visibleSize().y)}; }

    void note(std::string move) {
        trail.push_back(std::move(move));
        if (trail.size() > kTrailLength) trail.pop_front();
    }
    static std::string at(Vec2 point) {
        std::ostringstream text;
        text << " (" << std::lround(point.x) << ", " << std::lround(point.y) << ')';
        return text.str();
    }

    void playOneMove() {
        const int roll = below(100);
        if (roll < 30) return tapAt(anywhere());
        if (roll < 58) return tapAControl();
        if (roll < 68) return dragOnce();
        if (roll < 73) return useSeveralFingers();
        if (roll < 86) return note("wait"), wait(between(0.05f, 1.2f));
        if (roll < 91) return note("back"), back();
        if (roll < 94) return leaveForAWhile();
        if (roll < 99) return jumpTheClock();
        // Rarely, as a restart loads every picture again.
        below(4) == 0 ? restart() : tapAControl();
    }

    void tapAt(Vec2 point) {
        note("tap" + at(point));
        down(point);
        if (below(3) == 0) wait(between(0.05f, 0.6f));  // a held press
        up(point);
    }

    // What a player would take for something to touch.
    static std::vector<Node*> controls() {
        std::vector<Node*> found;
        for (Node* node : visibleNodes()) {
            const auto* widget = dynamic_cast<Widget*>(node);
            const bool isControl = (widget && widget->isTouchEnabled() && widget->isEnabled()) ||
                                   dynamic_cast<MenuItem*>(node) || node->getName() == "spotlight" ||
                                   node->getName() == "rich_text";
            if (isControl && Rect({0, 0}, visibleSize()).contains(centreOf(*node))) found.push_back(node);
        }
        return found;
    }

    void tapAControl() {
        const std::vector<Node*> shown = controls();
        if (shown.empty()) return tapAt(anywhere());
        const Node* control = shown[below(static_cast<int>(shown.size()))];
        note("tap " + control->getName() + " " + classOf(*control));
        tapAt(centreOf(*control));
    }

    void dragOnce() {
        const Vec2 from = anywhere(), to = anywhere();
        const int moves = 1 + below(30);
        note("drag" + at(from) + at(to));
        down(from);
        for (int i = 1; i <= moves; ++i) move(glm::mix(from, to, static_cast<float>(i) / moves));
        up(to);
    }

    void useSeveralFingers() {
        const int fingers = 2 + below(3);
        std::vector<Vec2> places;
        note("fingers " + std::to_string(fingers));
        for (int finger = 0; finger < fingers; ++finger) down(places.emplace_back(anywhere()), finger);
        for (int moves = below(20); moves > 0; --moves) {
            const int finger = below(fingers);
            places[finger] += Vec2(between(-60, 60), between(-60, 60));
            move(places[finger], finger);
        }
        // Each is lifted, in an order of its own.
        std::vector<int> order(fingers);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        for (const int finger : order) up(places[finger], finger);
    }

    void leaveForAWhile() {
        note("background");
        background();
        steps(below(30));
        if (below(3) == 0) jumpTheClock();
        foreground();
        step();
    }

    void jumpTheClock() {
        using std::chrono::hours, std::chrono::minutes;
        const int kind = below(5);
        const std::chrono::seconds by = kind == 0   ? minutes(1 + below(120))
                                        : kind == 1 ? hours(1 + below(30))
                                        : kind == 2 ? hours(24 * (1 + below(40)))
                                        : kind == 3 ? -hours(1 + below(30))
                                                    : -hours(24 * (1 + below(10)));
        note("clock " + std::to_string(by.count()) + " s");
        moveClock(by);
        step();
    }

    void restart() {
        note("restart");
        expectNothingMissing();
        close();
        launch();
    }

    void expectSoundBalances() {
        for (const auto& [itemId, amount] : saveFile().contents().balances) {
            EXPECT_GE(amount, 0) << itemId;
        }
        for (const char* level : item::kPlaneLevels) EXPECT_LE(store::balance(level), kMaxPlaneLevel) << level;
        for (const char* skill : item::kSkillLevels) EXPECT_LE(store::balance(skill), kMaxSkillLevel) << skill;
        EXPECT_GE(setting(saved::kPhysical), 0);
    }

    static bool isAtRest() {
        if (find("MainMenuScene")) return true;
        if (find("GuideLayer") && (find("spotlight") || find("rich_text") || find("btn_gift"))) return true;
        const MainLayer* hub = MainLayer::running();
        if (!hub || find("PurchaseLayer") || find("GuideLayer")) return false;
        return std::ranges::none_of(hub->getChildren(), [](const Node* child) {
            return child->isVisible() && child->getZOrder() >= 6;  // the lucky draw and every popup above it
        });
    }

    // Of the controls that lead out, the one on top.
    static Node* topmostWayOut() {
        const std::vector<Node*> shown = visibleNodes();
        for (Node* node : shown | std::views::reverse) {
            const bool leads = std::ranges::any_of(kWaysOut, [node](WayOut way) {
                return (node->getName() == way.control || classOf(*node) == way.control) &&
                       (!way.screen || find(way.screen));
            });
            if (leads && Rect({0, 0}, visibleSize()).contains(centreOf(*node))) return node;
        }
        return nullptr;
    }

    void bringToRest() {
        setPilot(false);
        for (int tries = 0; !isAtRest(); ++tries) {
            if (tries == kMostWaysOut) {
                std::string shown;
                for (const Node* node : visibleNodes()) shown += " " + classOf(*node) + ":" + node->getName();
                ADD_FAILURE() << "the game could not be brought to rest; it shows" << shown;
                return;
            }
            if (Node* way = topmostWayOut()) {
                note("rest: " + way->getName());
                tap(centreOf(*way));
            } else {
                note("rest: back");
                back();
            }
            wait(1.5);
        }
    }

    void reportTrail(int seed, int move) {
        std::string moves;
        for (const std::string& each : trail) moves += "\n  " + each;
        ADD_FAILURE() << "seed " << seed << ", move " << move << ", after:" << moves;
    }

    std::mt19937 random;
    std::deque<std::string> trail;
};

TEST_P(Monkey, PlaysWithoutFault) {
    const int seed = fromEnvironment("SKYREND_MONKEY_SEED", 1) + std::get<int>(GetParam()) +
                     100 * static_cast<int>(std::get<Save>(GetParam()));
    play(seed, fromEnvironment("SKYREND_MONKEY_STEPS", kStepsByDefault));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey,
                         testing::Combine(testing::Values(Save::Empty, Save::Rich), testing::Range(0, 3)),
                         [](const auto& info) {
                             return std::string(std::get<Save>(info.param) == Save::Empty ? "Empty" : "Rich") +
                                    std::to_string(std::get<int>(info.param));
                         });

}  // namespace
