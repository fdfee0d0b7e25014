/*
 * Checks the wave tables of every stage as plain data, with no battle running. The helpers lay
 * spans over the rows that ParamManager hands out, cut to the counts in the stage's scene info,
 * and the tests read the rows in place. Numbering and padding, allowed values, the place of
 * bosses, repeats between stages and the growth from chapter to chapter are checked in turn.
 * Several totals are exact, so a change to the tables can call for new numbers here.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <span>

#include "data/ParamManager.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

using Waves = std::span<const _WaveInfo>;

// Places in a formation, indexed by the route of a closing wave. There are 20 entries, so a route
// must lie in 0 to 19 before it is looked up.
constexpr int kFormationSizes[] = {2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6};

auto between(int min, int max) {
    return AllOf(Ge(min), Le(max));
}

Waves normalWaves(int stage) {
    return Waves(ParamManager::getNorWaveInfo(stage), ParamManager::getSceneInfo(stage)->norWaveCount);
}

Waves closingWaves(int stage) {
    return Waves(ParamManager::getLastWaveInfo(stage), ParamManager::getSceneInfo(stage)->lastWaveCount);
}

// The index is left out, so two tables that differ in their numbering alone count as the same.
std::vector<int> playedFields(Waves waves) {
    std::vector<int> fields;
    for (const _WaveInfo& wave : waves) fields.insert(fields.end(), {wave.entry, wave.route, wave.enemyId, wave.count});
    return fields;
}

// What must be shot down before the boss, if there is one.
float closingHp(int stage) {
    float hp = 0;
    for (const _WaveInfo& wave : closingWaves(stage)) {
        if (!ParamManager::isBossId(wave.enemyId)) hp += ParamManager::getEnemyParam(wave.enemyId)->hp * wave.count;
    }
    // enemyHpAdd is a fraction on top of the whole: 1000 hit points with 0.5 count as 1500.
    return hp * (1 + ParamManager::getSceneInfo(stage)->enemyHpAdd);
}

TEST(WaveTables, PlayedRowsAreNumberedAndTheRestAreZero) {
    constexpr int kStage13Start[] = {0, 2, 3, 4, 1};
    for (int stage = 0; stage < kStageCount; ++stage) {
        SCOPED_TRACE(stage);
        for (const Waves played : {normalWaves(stage), closingWaves(stage)}) {
            for (int i = 0; i < std::ssize(played); ++i) {
                EXPECT_EQ(played[i].index, stage == 13 && i < 5 ? kStage13Start[i] : i);
            }
            // Reaches past the played rows to the full block of the stage, so the getters must
            // return the start of that block.
            const Waves rest = Waves(played.data(), kWaveRowsPerStage).subspan(played.size());
            EXPECT_THAT(rest, testing::Each(testing::FieldsAre(0, 0, 0, 0, 0)));
        }
    }
}

TEST(WaveTables, NormalWavesAreLightShipsOnKnownPaths) {
    std::map<int, int> directions;
    std::set<int> paths, enemies;
    for (int stage = 0; stage < kStageCount; ++stage) {
        for (const _WaveInfo& wave : normalWaves(stage)) {
            ++directions[wave.entry];
            paths.insert(wave.route);
            enemies.insert(wave.enemyId);
            EXPECT_THAT(wave.count, between(1, 7)) << stage;
        }
    }
    EXPECT_EQ(directions, (std::map<int, int>{{0, 263}, {1, 275}, {3, 2}, {4, 1}}));
    EXPECT_EQ(paths, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(enemies, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 60, 61, 63, 66, 67}));
}

TEST(WaveTables, NoTwoShipsOfAClosingWaveShareAPlace) {
    int largerThanFormation = 0;
    for (int stage = 0; stage < kStageCount; ++stage) {
        SCOPED_TRACE(stage);
        for (const _WaveInfo& wave : closingWaves(stage)) {
            EXPECT_THAT(wave.entry, between(0, 4));
            EXPECT_THAT(wave.enemyId, between(0, 67));
            // An assertion that stops the test, since the route is used as an index on the next
            // line.
            ASSERT_THAT(wave.route, between(0, 19));
            const int size = kFormationSizes[wave.route];
            // One ship more than the formation holds is allowed, up to six: a size of 2 permits 3,
            // and sizes 5 and 6 both permit 6. Route 1 has its own limit of 5.
            EXPECT_THAT(wave.count, between(1, wave.route == 1 ? 5 : std::min(size + 1, 6)));
            largerThanFormation += wave.count > size;
        }
    }
    EXPECT_EQ(largerThanFormation, 18);
}

TEST(WaveTables, ABossComesAloneAndLast) {
    std::map<int, int> bosses;
    for (int stage = 0; stage < kStageCount; ++stage) {
        for (const _WaveInfo& wave : closingWaves(stage)) {
            if (!ParamManager::isBossId(wave.enemyId)) continue;
            // Comparing addresses works because both spans view the same stored rows; copies would
            // never match.
            EXPECT_EQ(&wave, &closingWaves(stage).back()) << stage;
            EXPECT_EQ(wave.count, 1) << stage;
            bosses[stage] = wave.enemyId;
        }
    }
    EXPECT_EQ(bosses, (std::map<int, int>{{0, 42},
                                          {3, 36},
                                          {7, 42},
                                          {11, 48},
                                          {15, 54},
                                          {19, 38},
                                          {23, 44},
                                          {27, 50},
                                          {31, 56},
                                          {35, 40},
                                          {39, 46},
                                          {43, 52},
                                          {47, 58}}));
}

TEST(WaveTables, NoStageRepeatsAnother) {
    std::set<std::vector<int>> seen;
    for (int stage = 0; stage < kStageCount; ++stage) {
        for (const Waves waves : {normalWaves(stage), closingWaves(stage)}) {
            // One set serves both kinds of wave, so a closing table equal to a normal one fails
            // too. Empty tables are let through, as several stages may have none.
            EXPECT_TRUE(waves.empty() || seen.insert(playedFields(waves)).second) << stage;
        }
    }
}

TEST(WaveTables, EachChapterIsTougherThanTheLastWithoutALeap) {
    float previous = 0;
    // Starts at the second chapter, so the first is never measured.
    for (int first = kStagesPerChapter; first < kStageCount; first += kStagesPerChapter) {
        float toughest = 0;
        for (int stage = first; stage < first + kStagesPerChapter; ++stage)
            toughest = std::max(toughest, closingHp(stage));
        EXPECT_GT(toughest, previous) << first;
        // The first chapter measured has nothing to be compared with. After that, a previous 1000
        // requires more than 1000 and less than 1750.
        EXPECT_TRUE(previous == 0 || toughest < 1.75f * previous) << first;
        previous = toughest;
    }
}

}  // namespace
