// The whole campaign as a player who spends only what the stages pay would fly it: every stage in order, with the
// plane and the levels that the gold of the stages before has bought. It prints what each stage cost the pilot, by
// stage and by chapter, which is how the waves' difficulty curve is read. The random stream follows the clock, so
// CAMPAIGN_CLOCK=2027-05-02T08:00:00 and the like give other flights of the same campaign to average over.
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <span>

#include "BattleTest.h"
#include "data/ParamManager.h"
#include "data/PlaneManager.h"
#include "scene/ResultRules.h"

using namespace testing;

namespace {

// What a day of play brings besides the stages: the login reward of that day and the missions of a won stage and
// a won boss stage. A chapter is a day's play; a player who also came back for the gold of hours away would be
// richer.
constexpr int kLoginGold[] = {500, 0, 3000};
constexpr int kPlaneGivenOnDay = 4;
constexpr int kDailyMissionGold = 200 + 500;
// One free chest of the result screen, on average.
constexpr int kChestGold = 500;

// Seconds of play, beyond which a stage counts as not won.
constexpr double kLongestStage = 1500;

struct Flight {
    int plane = 0;
    int planeLevel = 0;
    int skillLevels = 0;
    double seconds = 0;
    float damage = 0;  // in full bars of hit points, a death included
    int revives = 0;
    int score = 0;
    float enemyHp = 0;  // of every ship of the waves, bosses with both phases
    int enemyScore = 0;
    double bossSeconds = 0;
    int bossRevives = 0;
    bool won = false;
};

// The hit points and the score of every ship of the stage's waves, a boss with both its phases.
std::pair<float, int> enemiesOf(int stage) {
    const _SceneInfo* scene = ParamManager::getSceneInfo(stage);
    float hp = 0;
    int score = 0;
    const auto add = [&](const _WaveInfo* waves, int count) {
        for (const _WaveInfo& wave : std::span(waves, count)) {
            const _EnemyParam* enemy = ParamManager::getEnemyParam(wave.enemyId);
            hp += enemy->hp * wave.count;
            score += enemy->score * wave.count;
            if (ParamManager::isBossId(wave.enemyId)) {
                hp += ParamManager::getEnemyParam(wave.enemyId + 1)->hp;
                score += ParamManager::getEnemyParam(wave.enemyId + 1)->score;
            }
        }
    };
    add(ParamManager::getNorWaveInfo(stage), scene->norWaveCount);
    add(ParamManager::getLastWaveInfo(stage), scene->lastWaveCount);
    return {hp * (1 + scene->enemyHpAdd), score};
}

class Campaign : public BattleTest {
protected:
    // Buys the cheapest next level of the plane or of a skill while the gold lasts.
    void spend(int plane) {
        const PlaneManager& planes = *PlaneManager::getInstance();
        for (;;) {
            const char* itemId = nullptr;
            int price = gold + 1;
            const int level = planes.getPlaneLVById(plane);
            if (level < kMaxPlaneLevel) {
                itemId = item::kPlaneLevels[plane];
                price = static_cast<int>(planes.getPlaneCostInfo(plane, level).price);
            }
            const _PlaneSkillLv skills = planes.getPlaneSkillLVById();
            for (int skill = 0; skill < kSkillCount; ++skill) {
                if (skills[skill] < kMaxSkillLevel && skillCostInfo[skill][skills[skill]] < price) {
                    itemId = item::kSkillLevels[skill];
                    price = skillCostInfo[skill][skills[skill]];
                }
            }
            if (!itemId || price > gold) return;
            gold -= price;
            store::give(itemId, 1);
        }
    }

    Flight fly(int stage, int planeId) {
        const PlaneManager& planes = *PlaneManager::getInstance();
        const _PlaneSkillLv skills = planes.getPlaneSkillLVById();
        Flight flight{.plane = planeId,
                      .planeLevel = planes.getPlaneLVById(planeId),
                      .skillLevels = std::reduce(skills.begin(), skills.end())};
        std::tie(flight.enemyHp, flight.enemyScore) = enemiesOf(stage);
        play(stage, planeId);
        const float fullHp = plane().getHp();
        float hp = fullHp;
        bool wasDead = false;
        for (int steps = 0; steps < kLongestStage * 60 && !find("ScoreLayer"); ++steps) {
            step();
            if (!Player::getInstance()) break;
            const float now = std::max(plane().getHp(), 0.f);
            if (now < hp) flight.damage += (hp - now) / fullHp;
            hp = now;
            const bool bossFight = hud().getFirstBossHpBar() && hud().getFirstBossHpBar()->isVisible();
            if (GameLayer::isDie && !wasDead) ++(bossFight ? flight.bossRevives : flight.revives);
            wasDead = GameLayer::isDie;
            if (bossFight) flight.bossSeconds += 1 / 60.0;
            flight.seconds = (steps + 1) / 60.0;
        }
        flight.won = setting(saved::kPassId) == stage + 1;
        flight.score = hud().getScore();
        return flight;
    }

    int gold = 0;
};

TEST_F(Campaign, AStraightPlayerWinsEveryStageAndNeedsRevivesOnlyForTheLastBoss) {
    if (const char* when = std::getenv("CAMPAIGN_CLOCK")) setClock(when);
    setPilot(true);
    std::vector<Flight> flights;
    int planeId = 0;
    for (int stage = 0; stage < kStageCount; ++stage) {
        const int day = stage / kStagesPerChapter + 1;
        if (stage % kStagesPerChapter == 0) {
            if (day <= std::ssize(kLoginGold)) gold += kLoginGold[day - 1];
            if (day == kPlaneGivenOnDay) {
                store::give(item::kPlane2, 1);
                planeId = 1;
            }
        }
        spend(planeId);
        const int firstClear = ParamManager::getPassRewardGold(stage, false);
        flights.push_back(fly(stage, planeId));
        EXPECT_TRUE(flights.back().won) << "stage " << stage;
        // Only the last boss may stop a player who has bought no more than this.
        if (stage < kStageCount - 1) {
            EXPECT_LE(flights.back().revives + flights.back().bossRevives, 2) << stage;
        }
        gold += result::battleGold(flights.back().score, firstClear, false) + kChestGold;
        if (stage % kStagesPerChapter == kStagesPerChapter - 1) gold += kDailyMissionGold;
    }

    std::printf("stage  plane lv skills  enemy hp   seconds  damage revives  hp/s  score%%  boss s  boss revives\n");
    for (int stage = 0; stage < kStageCount; ++stage) {
        const Flight& f = flights[stage];
        std::printf("%2d-%d   %d  %5d %6d %10.0f %8.1f %7.2f %7d %6.0f %6.0f %7.1f %5d\n", stage / 4 + 1, stage % 4 + 1,
                    f.plane, f.planeLevel, f.skillLevels, f.enemyHp, f.seconds, f.damage, f.revives + f.bossRevives,
                    f.enemyHp / f.seconds, 100.0 * f.score / f.enemyScore, f.bossSeconds, f.bossRevives);
    }
    std::printf("chapter  seconds  damage revives  hp/s\n");
    for (int first = 0; first < kStageCount; first += kStagesPerChapter) {
        double seconds = 0, damage = 0, hp = 0;
        int revives = 0;
        for (const Flight& f : std::span(flights).subspan(first, kStagesPerChapter)) {
            seconds += f.seconds;
            damage += f.damage;
            revives += f.revives + f.bossRevives;
            hp += f.enemyHp;
        }
        std::printf("%4d %10.1f %7.2f %7d %6.0f\n", first / 4 + 1, seconds / 4, damage / 4, revives, hp / seconds);
    }
}

}  // namespace
