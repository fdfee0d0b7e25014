/*
 * Turns the game's typed parameter tables into rows of plain values that can be printed without
 * knowing the record types. tableRows finds a table by name and calls the flatten instance made
 * for it, which gives each record a new Flattener and moves out the finished row. Inside the
 * Flattener, the add overload for a record hands its fields to addAll, which calls add again for
 * each, until only ints, floats and texts are left. The order in which an overload lists the
 * fields is therefore the order of the columns.
 */
#include "support/Tables.h"

#include <map>

#include "data/ParamTables.h"

namespace {

// Fields, ranges and arrays have sizes fixed by their types, so all rows of one table have the
// same length.
class Flattener {
public:
    void add(int value) { row.emplace_back(value); }
    void add(float value) { row.emplace_back(value); }
    void add(const char* value) { row.emplace_back(value); }
    void add(engine::Vec2 value) { addAll(value.x, value.y); }

    template <typename T>
    void add(ParamRange<T> range) {
        addAll(range.min, range.max);
    }

    // Elements go back through add, so they may be compound themselves: an array of two points,
    // (1, 2) and (3, 4), becomes the four cells 1, 2, 3, 4.
    template <typename T, std::size_t size>
    void add(const std::array<T, size>& values) {
        for (const T& value : values) add(value);
    }

    void add(const _EnemyParam& r) {
        addAll(r.id, r.crystalCount, r.launcherCount, r.launcherIds, r.bulletIds, r.size, r.score, r.hp,
               r.crystalChance, r.greenCrystalChance, r.firePowerChance, r.frenzyChance, r.lifeChance, r.cycleRest,
               r.launcherInterval, r.model);
    }
    void add(const _LauncherInfo& r) { addAll(r.id, r.shots, r.speed, r.acceleration, r.interval); }
    void add(const _BulletParam& r) { addAll(r.kind, r.damage, r.radius, r.spare); }
    void add(const _PlayerPlaneInfo& r) {
        addAll(r.id, r.fireLayouts, r.rampageLayout, r.wingLayouts, r.burstLauncherId, r.shotInterval,
               r.missileInterval, r.wingInterval, r.baseHp, r.missileDamage, r.attackGrowth, r.hpGrowth, r.spare);
    }
    void add(const _PlayerLauncherParam& r) { addAll(r.id, r.gunCount, r.bulletNumbers, r.offsets, r.velocities); }
    void add(const _SceneInfo& r) {
        addAll(r.id, r.chapter, r.stageInChapter, r.enemyHpAdd, r.enemyAttackAdd, r.spare1, r.spare2, r.spare3,
               r.lastEnemyCap, r.lastWaveCount, r.spare4, r.norEnemyCap, r.norWaveCount);
    }
    void add(const _WaveInfo& r) { addAll(r.index, r.entry, r.route, r.enemyId, r.count); }
    void add(const _ObstacleWaveInfo& r) {
        addAll(r.phaseSlot, r.count, r.talkBefore, r.talkAfter, r.enemyId, r.spare, r.speed, r.rowSpacing);
    }
    void add(const _SceneObstacleInfo& r) { addAll(r.id, r.waves); }
    void add(const _FormationInfo& r) { addAll(r.id, r.count, r.positions); }
    void add(const _MeteorWaveInfo& r) { addAll(r.spare, r.count, r.positions); }
    void add(const _EndlessWaveInfo& r) {
        addAll(r.id, r.from, r.to, r.formationId, r.enemyCount, r.delay, r.speed, r.enemyId);
    }

    TableRow row;

private:
    // The fold over the comma operator runs strictly from left to right, which keeps the cells in
    // the order of the arguments.
    template <typename... Fields>
    void addAll(const Fields&... fields) {
        (add(fields), ...);
    }
};

// The table itself is the template argument, so every instance has the same plain signature and
// fits the function pointers in tableRows.
template <const auto& table>
std::vector<TableRow> flatten() {
    std::vector<TableRow> rows;
    for (const auto& record : table) {
        Flattener flattener;
        flattener.add(record);
        rows.push_back(std::move(flattener.row));
    }
    return rows;
}

}  // namespace

std::optional<std::vector<TableRow>> tableRows(std::string_view name) {
    static const std::map<std::string_view, std::vector<TableRow> (*)()> tables{
        {"g_arrEnemyInfo", flatten<g_arrEnemyInfo>},
        {"g_arrLauncherInfo", flatten<g_arrLauncherInfo>},
        {"g_arrBulletsParam", flatten<g_arrBulletsParam>},
        {"g_arrPlayerPlaneInfo", flatten<g_arrPlayerPlaneInfo>},
        {"g_arrPlayerLauncherParam", flatten<g_arrPlayerLauncherParam>},
        {"g_arrSceneInfo", flatten<g_arrSceneInfo>},
        {"g_arrNorWaveInfo", flatten<g_arrNorWaveInfo>},
        {"g_arrLastWaveInfo", flatten<g_arrLastWaveInfo>},
        {"g_arrSceneObstacleInfo", flatten<g_arrSceneObstacleInfo>},
        {"g_arrFormationInfo", flatten<g_arrFormationInfo>},
        {"g_arrMeteorInfo", flatten<g_arrMeteorInfo>},
        {"g_arrEndlessWaveInfo", flatten<g_arrEndlessWaveInfo>},
    };
    const auto found = tables.find(name);
    // No value means an unknown name, which the caller can tell from a table without rows.
    if (found == tables.end()) return std::nullopt;
    // Only the table asked for is flattened, and anew on each call.
    return found->second();
}
