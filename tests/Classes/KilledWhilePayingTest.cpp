// The game is killed at random moments while it buys and pays out: plane levels, the second plane, skills, packs,
// missions, the login reward and the lucky draw. Each round starts a process from the save that the last one left.
// Before each purchase or claim it says which it starts, and after each it reports the balances and marks that it has
// committed. The save that the next round opens must hold either what was reported last or that and the whole of the
// purchase or claim that was under way: never gold without its good, nor a mark without its pay.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>
#include <sstream>

#include "data/Catalogue.h"
#include "data/PlaneManager.h"
#include "data/UserDataManager.h"
#include "scene/GiftIcon.h"
#include "scene/PlaneRewardLayer.h"
#include "support/FromHubTest.h"

using namespace engine;

namespace {

constexpr int kRounds = 16;
constexpr int kMostActions = 100000;  // far more than fit in the time before the kill
constexpr int kDrawPrice = 1000;
constexpr int kSecondPlanePrice = 20000;

using Goods = std::map<std::string, int, std::less<>>;

constexpr std::array<const char*, kPlaneCount> kPlanes{"", item::kPlane2, item::kPlane3, item::kPlane4};
constexpr std::array kMarks{saved::kMission1Reward, saved::kMission2Reward, saved::kMission3Reward};

class KilledWhilePaying : public FromHubTest {
protected:
    static UserDataManager& user() { return *UserDataManager::sharedUserDataManager(); }

    // The balances, and the marks of what has been claimed, as the game holds them.
    static Goods holdings() {
        Goods held = saveFile().contents().balances;
        std::erase_if(held, [](const auto& each) { return each.second == 0; });
        for (int mission = 0; mission < UserDataManager::kMissionCount; ++mission) {
            if (user().getMissionRewardGet(mission)) held[kMarks[mission]] = 1;
        }
        held[saved::kRewardDay] = user().getRewardDay();
        if (!user().getCanFreedraw()) held["free_draw_spent"] = 1;
        if (user().getIsVip()) held[saved::kVip] = 1;
        return held;
    }

    // What the next round opens.
    Goods holdingsOnDisk() {
        EXPECT_TRUE(saveFile().open(saveFolder.path()));
        std::vector<SaveNotice> notices;
        saveFile().setNoticeHandler([&notices](SaveNotice notice) { notices.push_back(notice); });
        initGoodsStore();
        user().loadUserData();
        saveFile().endStep();
        EXPECT_THAT(notices, testing::IsEmpty());
        Goods held = holdings();
        saveFile().close();
        return held;
    }

    // In the child: plays on until it is killed, and reports through `out`.
    void payAndClaim(int out, unsigned seed) {
        std::mt19937 random(seed);
        const auto report = [out](const std::string& line) {
            if (write(out, line.data(), line.size()) < 0) _exit(1);
        };
        launchToHub();
        // Whatever the day, every mission is done.
        user().setFinishedCount(5);
        user().setFinishedBossCount(1);
        background();
        foreground();
        wait(0.2);
        for (int action = 0; action < kMostActions; ++action) {
            report("S" + textOf(holdings()) + "\n");
            // The gold for the hours away follows the login reward.
            if (find("num_hour")) {
                report("A away\n");
                tapAndSettle("btn");
                continue;
            }

            // The login reward covers the hub until it is claimed.
            const int kind = find<PlaneRewardLayer>() ? 0 : std::uniform_int_distribution(1, 7)(random);
            const int which = std::uniform_int_distribution(0, 5)(random);
            if (kind == 0) {
                report("A login\n");
                tapIfShown("btn_get");
                tapIfShown("pop_btn_ok");
            } else if (kind == 1 && tapIfShown("btn_mission")) {
                const std::string button = "btn_mission_" + std::to_string(which % 3 + 1);
                if (find(button)) {
                    report("A mission " + std::to_string(which % 3) + "\n");
                    tapIfShown(button);
                    tapIfShown("pop_btn_ok");
                }
                tapIfShown("btn_close");
            } else if (kind == 2) {
                tapIfShown(which % 2 ? "btn_left" : "btn_right");
            } else if (kind == 3 && find("btn_buy")) {
                report("A plane " + std::to_string(user().getSelectPlaneId()) + "\n");
                tapIfShown("btn_buy");
            } else if (kind == 4 && tapIfShown("btn_skill") && find("scroll_view")) {
                report("A skill " + std::to_string(which) + "\n");
                tapAndSettle(find("scroll_view")->child("item_" + std::to_string(which + 1))->child("btn_buy_gold"));
                tapIfShown("pop_update_btn_back");
            } else if (kind == 5 && find<GiftIcon>()) {
                report("A pack\n");
                tapAndSettle(find<GiftIcon>());
            } else if (kind == 6 && tapIfShown("btn_vip") && find("offer_claim")) {
                report("A pack\n");
                tapIfShown("offer_claim");
                tapIfShown("offer_close");
            } else if (kind == 7 && tapIfShown("btn_luckydraw") && find("btn_draw_one")) {
                report("A draw\n");
                tapIfShown("btn_draw_one");
                if (until("LuckyDrawPopLayer", 12)) tapIfShown("btn_draw_one");
                tapIfShown("btn_back");
            }
            // Nothing is under way until the purchase has been settled and its step committed.
            while (find("PurchaseLayer")) step();
            wait(0.1);
        }
        _exit(0);
    }

    bool tapIfShown(std::string_view name) {
        if (!find(name)) return false;
        tapAndSettle(name);
        return true;
    }

    static std::string textOf(const Goods& goods) {
        std::string text;
        for (const auto& [id, amount] : goods) text += " " + id + "=" + std::to_string(amount);
        return text;
    }
    static Goods goodsOf(const std::string& text) {
        Goods goods;
        std::istringstream in(text);
        for (std::string pair; in >> pair;)
            goods[pair.substr(0, pair.find('='))] = std::stoi(pair.substr(pair.find('=') + 1));
        return goods;
    }

    // What changed from one holding to the other, without what did not.
    static Goods change(const Goods& from, const Goods& to) {
        Goods gain = to;
        for (const auto& [id, amount] : from) gain[id] -= amount;
        std::erase_if(gain, [](const auto& each) { return each.second == 0; });
        return gain;
    }

    // Whether the change is the whole of one action, as the round's process named it.
    static bool isWholeAction(const std::string& action, const Goods& before, Goods gain) {
        std::istringstream words(action);
        std::string kind;
        int which = 0;
        words >> kind >> which;
        const auto level = [&before](const char* id) { return before.contains(id) ? before.at(id) : 0; };
        const PlaneManager& planes = *PlaneManager::getInstance();
        gain.erase(saved::kVip);  // which any pack may bring
        // Where the gold is short, the gold pack is offered instead.
        if (gain == Goods{{item::kSuperGoldPack, 1}, {item::kGold, 30000}}) return kind != "login" && kind != "mission";
        if (kind == "plane" && which == 1 && level(item::kPlane2) == 0) {
            return gain == Goods{{item::kPlane2, 1}, {item::kGold, -kSecondPlanePrice}};
        }
        // The last two planes come with a pack.
        if (kind == "plane" && which >= 2 && level(kPlanes[which]) == 0) return isWholeAction("pack", before, gain);
        if (kind == "plane") {
            const char* id = item::kPlaneLevels[which];
            return gain ==
                   Goods{{id, 1}, {item::kGold, -static_cast<int>(planes.getPlaneCostInfo(which, level(id)).price)}};
        }
        if (kind == "skill") {
            const char* id = item::kSkillLevels[which];
            return gain == Goods{{id, 1}, {item::kGold, -skillCostInfo[which][level(id)]}};
        }
        if (kind == "mission") {
            if (gain[kMarks[which]] != 1) return false;
            gain.erase(kMarks[which]);
            const std::array<Goods, 3> pays{Goods{{item::kGold, 200}}, Goods{{item::kGold, 500}},
                                            Goods{{item::kShieldCharge, 1}, {item::kStrikeCharge, 1}}};
            return gain == pays[which];
        }
        if (kind == "login") {
            if (gain[saved::kRewardDay] != 1) return false;
            gain.erase(saved::kRewardDay);
            const std::array<Goods, UserDataManager::kRewardDays> pays{{
                {{item::kGold, 500}},
                {{item::kShieldCharge, 2}, {item::kStrikeCharge, 2}},
                {{item::kGold, 3000}},
                {{item::kPlane2, 1}},
                {{item::kFullFireBoost, 2}},
                {{item::kReviveCount, 3}},
                {{item::kSuperReviveCount, 2}},
            }};
            return gain == pays[level(saved::kRewardDay)];
        }
        if (kind == "pack") {
            const Goods packs[] = {
                {{item::kSupremePack, 1}, {item::kShieldCharge, 10}, {item::kStrikeCharge, 10}},
                {{item::kAllPlanesPack, 1}, {item::kPlane3, 1}, {item::kPlane4, 1}, {item::kGold, 2000}},
                {{item::kTycoonPack, 1},
                 {item::kFullFireBoost, 5},
                 {item::kDoubleScoreBoost, 5},
                 {item::kSprintBoost, 5},
                 {item::kGold, 5000}},
            };
            return std::ranges::find(packs, gain) != std::end(packs);
        }
        if (kind == "away") return gain.size() == 1 && gain[item::kGold] > 0;
        if (kind == "draw") {
            // A prize is one unit of a good, or a sum of gold.
            if (gain["free_draw_spent"] != 1) gain[item::kGold] += kDrawPrice;
            std::erase_if(gain, [](const auto& each) { return each.second == 0 || each.first == "free_draw_spent"; });
            const auto goldPrizes = {3366, 488, 699, 1999, 978};
            if (gain.size() != 1) return false;
            const auto& [id, amount] = *gain.begin();
            return id == item::kGold ? std::ranges::count(goldPrizes, amount) == 1 : amount == 1;
        }
        return false;
    }
};

TEST_F(KilledWhilePaying, EveryPurchaseAndClaimIsWholeOrNotAtAll) {
    give(item::kGold, 400'000);
    set(saved::kRewardDay, 0);
    close();
    std::mt19937 random(29);
    std::map<std::string, int> killedDuring;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const unsigned seed = random();
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        if (child == 0) {
            ::close(progress[0]);
            // A new day every other round, for the login reward and the missions.
            setClock("2027-03-0" + std::to_string(1 + round / 2) + "T1" + std::to_string(round % 2) + ":00:00");
            try {
                payAndClaim(progress[1], seed);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
            }
            _exit(2);
        }
        ::close(progress[1]);

        // Reads what the child reports until it has reached the hub and the moment has come, then kills it.
        std::string reported = "\n";
        const auto readFor = [&](int milliseconds) {
            pollfd wanted{progress[0], POLLIN, 0};
            char buffer[4096];
            if (poll(&wanted, 1, milliseconds) <= 0) return false;
            const ssize_t got = read(progress[0], buffer, sizeof buffer);
            if (got > 0) reported.append(buffer, got);
            return got > 0;
        };
        while (reported.find("\nS") == std::string::npos && readFor(20'000)) continue;
        const auto started = std::chrono::steady_clock::now();
        // Often soon, when the login reward is being claimed.
        const auto killAfter =
            std::chrono::microseconds(std::uniform_int_distribution(0, round % 2 ? 500'000 : 8000)(random));
        while (std::chrono::steady_clock::now() - started < killAfter) readFor(1);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (readFor(0)) continue;
        ::close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the round ended by itself: " << status;

        // The last whole lines: what was committed, and perhaps what began after it.
        std::string snapshot, action;
        std::istringstream lines(reported.substr(0, reported.rfind('\n') + 1));
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("S")) snapshot = line.substr(1), action.clear();
            if (line.starts_with("A ")) action = line.substr(2);
        }
        ASSERT_FALSE(snapshot.empty()) << "nothing was reported";
        if (!action.empty()) ++killedDuring[action.substr(0, action.find(' '))];

        const Goods before = goodsOf(snapshot), after = holdingsOnDisk();
        const Goods gain = change(before, after);
        for (const auto& [id, amount] : after) EXPECT_GE(amount, 0) << id;
        if (!gain.empty()) {
            EXPECT_TRUE(isWholeAction(action, before, gain))
                << "killed during '" << action << "', which left" << textOf(gain);
        }
    }
    // The kills fell during purchases and claims of several kinds.
    EXPECT_GE(killedDuring.size(), 3u) << testing::PrintToString(killedDuring);
}

}  // namespace
