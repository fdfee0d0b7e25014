// The wave director: what enters the field in a stage and in an expedition, and when a stage is won.
#include "GameControllers.h"
#include "battle/GameLayer.h"
#include "battle/HudLayer.h"
#include "battle/LoadingScene.h"
#include "battle/ObstacleLauncher.h"
#include "battle/OrbitManager.h"
#include "battle/Player.h"
#include "data/ParamManager.h"
#include "data/UserDataManager.h"
#include "engine/Engine.h"
#include "scene/ScoreLayer.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

constexpr float kWinSeconds = 4;
// Ample for the result's pictures to be read on other threads; they are held no longer than they must be.
constexpr float kResultReadSeconds = 1;

// The distances at which an expedition passes into its next band.
constexpr std::array<float, 6> kBandEnds{1000, 3000, 8000, 10000, 20000, 25000};
// createObstacle draws an index into these tables with fixed bounds, so a change of their length
// must be made there too.
constexpr std::array<float, 4> kPlanetLanes{-300, -120, 120, 300};
constexpr std::array<float, 3> kPlanetSpeeds{200, 400, 600};
constexpr std::array<float, 6> kMeteorLanes{-300, -180, -60, 60, 180, 300};
constexpr float kMeteorSpeed = 1000;

int drawFrom(ParamRange<int> range) {
    return ToolsUtil::getRandomInt(range.min, range.max);
}

float drawFrom(ParamRange<float> range) {
    return ToolsUtil::getRandomFloat(range.min, range.max);
}

// Of the marks at `first` and every `spacing` beyond it, the next after a distance.
float nextMark(float distance, float first, float spacing) {
    // With a first mark of 100 and a spacing of 100, a distance of 30 gives 100 and 250 gives 300.
    // A distance right on a mark gives the one after it, so 100 gives 200.
    return distance < first ? first : first + spacing * (static_cast<int>((distance - first) / spacing) + 1);
}

void flyIntoFormation(const _WaveInfo& wave) {
    for (int i = 0; i < wave.count; ++i) {
        EnemyBase* enemy = EnemyController::showCaseEnemy(EntityType::LastEnemy, wave.enemyId);
        // The index gives each enemy of the wave its own place in the formation.
        OrbitManager::initLastPlaneOrbit(wave.entry, wave.route, i, enemy);
        enemy->setOrbitId(wave.entry);
        enemy->setOrbitDirection(wave.route);
    }
}

}  // namespace

// While the plane is dead no step is counted, so waves, bursts and the win's timer all wait for
// the revive.
void GameLayer::gameMaster(float dt) {
    if (!isStart || isDie) return;
    LoadingScene::isExpedition() ? directExpedition(dt) : directStage(dt);
}

// ---- Stages

void GameLayer::initObstacleLaucher() {
    // A row's index is its obstacle type, and its slot tells in which phase of the stage it runs.
    const auto& waves = ParamManager::getObstacleSceneInfo(LoadingScene::m_curSceneId)->waves;
    for (int type = 0; type < std::ssize(waves); ++type) {
        const int slot = waves[type].phaseSlot;
        if (slot == kNoSlot) continue;
        ObstacleLauncher* launcher = addChild(ObstacleLauncher::create(ObstacleLauncher::Type{type}, &waves[type]));
        launcher->setSceneId(LoadingScene::m_curSceneId);
        launcher->setPosId(slot);
        obstacleLaunchers[slot] = launcher;
    }
}

bool GameLayer::isObstacleLchEnd(int slot) const {
    // A slot without a launcher counts as ended, so a stage that has no obstacles there passes
    // straight through the phase.
    return !obstacleLaunchers[slot] || obstacleLaunchers[slot]->isEnd();
}

// Starts the slot's wave if it has not begun. True until it has ended.
bool GameLayer::runObstacleWave(PhaseSlot slot) {
    if (isObstacleLchEnd(slot)) return false;
    if (obstacleLaunchers[slot]->getCurState() == ObstacleLauncher::State::Waiting) obstacleLaunchers[slot]->startLaunch();
    return true;
}

// Each step works out the stage's phase anew from the rosters and wave counters. The opening
// obstacles come first, then normal and closing waves side by side, then the boss after its own
// obstacles, and at last the end phase.
void GameLayer::directStage(float dt) {
    // Enemies still flying in count as alive; otherwise the stage could go quiet while a wave is
    // on its way.
    const auto lastAlive = std::ssize(EnemyController::_lastEnemies) + std::ssize(EnemyController::_showLastEnemies);
    const auto allAlive =
        lastAlive + std::ssize(EnemyController::_normalEnemies) + std::ssize(EnemyController::_showNorEnemies);
    const bool hasNormalWaves = curNormalWave < sceneInfo->norWaveCount;
    const bool hasClosingWaves = curLastWave < sceneInfo->lastWaveCount;
    const bool isQuiet = allAlive == 0 && !hasNormalWaves;

    if (isQuiet && !hasClosingWaves) return runEndPhase(dt);
    if (runObstacleWave(kBeforeWaves)) return;
    // The cap decides when a wave may start, not how many may be alive: with a cap of 5 and 4
    // alive, a wave of 3 still goes out and makes 7.
    if (hasClosingWaves && lastAlive < sceneInfo->lastEnemyCap) {
        if (!ParamManager::isBossId(lastWaves[curLastWave].enemyId)) {
            sendClosingWave();
        } else if (isQuiet && !runObstacleWave(kBeforeBoss)) {
            sendBossWave();
        }
    }
    // The count was taken before a closing wave could be sent above, so both kinds can go out in
    // the same step.
    if (hasNormalWaves && allAlive < sceneInfo->norEnemyCap) sendNormalWave();
}

void GameLayer::sendNormalWave() {
    const _WaveInfo& wave = norWaves[curNormalWave++];
    for (int i = 0; i < wave.count; ++i) {
        EnemyBase* enemy = EnemyController::showCaseEnemy(EntityType::NormalEnemy, wave.enemyId);
        // Route and entry go in the opposite order to the closing waves' call, and here the orbit
        // id is the route.
        OrbitManager::initNormalPlaneOrbit(wave.route, wave.entry, i, enemy);
        enemy->setOrbitId(wave.route);
        enemy->setOrbitDirection(wave.entry);
    }
}

void GameLayer::sendClosingWave() {
    flyIntoFormation(lastWaves[curLastWave]);
    if (!UserDataManager::sharedUserDataManager()->isItemGuideDone()) {
        // The index counts from 0 and is raised only below, so these are the seventh and the
        // twelfth closing wave.
        if (curLastWave == 6) run(sequence(delay(2.6f), call([this] { showLastWaveGuideA(); })));
        if (curLastWave == 11) run(sequence(delay(1.5f), call([this] { showLastWaveGuideB(); })));
    }
    ++curLastWave;
}

void GameLayer::showLastWaveGuideA() {
    hudLayer->showGuideLayer(11);
}

void GameLayer::showLastWaveGuideB() {
    hudLayer->showGuideLayer(13);
}

void GameLayer::sendBossWave() {
    flyIntoFormation(lastWaves[curLastWave++]);
    showTextEffect(TextEffectId::BossWarning);
    // The fast scroll starts 2 seconds into the plane's 4 seconds without fire.
    run(sequence(delay(2), call([this] { startBossScroll(); })));
    player->pauseShoot(4);
}

// Runs on every step once the field is empty and the waves are used up. After the last obstacles
// the plane loses fire and control, flies out at 2 seconds and is removed after 4, when the result
// is shown.
void GameLayer::runEndPhase(float dt) {
    if (runObstacleWave(kBeforeWin)) return;
    // Zero marks the first step, so these orders are given once.
    if (winTime == 0) {
        player->setEnableShoot(false);
        player->setIsEndControl(true);
        run(sequence(delay(2), call([this] { playFlyOutAnim(); })));
    }
    winTime += dt;
    // True on each step from here to the end, so the preparation is asked for repeatedly.
    if (winTime > kWinSeconds - kResultReadSeconds) ScoreLayer::preparePictures(false);
    if (winTime <= kWinSeconds) return;
    removePlayer();
    // The player is null from here on. A strike's pending end or another step of the director
    // would still use it, so both are stopped.
    stopAllActions();
    stopAllTimers();
    hudLayer->ShowGameWin();
}

void GameLayer::playFlyOutAnim() {
    player->run(exponentialIn(moveTo(1, {0, visibleSize().y / 2 + 200})));
}

void GameLayer::removePlayer() {
    player->stop();
    // The trail and the engine's particles are children of the battlefield, not of the plane, so
    // they wouldn't leave with it.
    player->getTrail()->removeFromParent();
    player->getEmissionPart()->removeFromParent();
    player->setTrail(nullptr);
    player->setEmissionPart(nullptr);
    std::exchange(player, nullptr)->removeFromParent();
}

// ---- Expeditions

void GameLayer::directExpedition(float dt) {
    // The wait starts at 0, so the first wave comes at once. In a sprint it runs five times as
    // fast: 5 seconds pass in 1.
    if (nextWaveTime <= 0) {
        sendExpeditionWave();
    } else {
        nextWaveTime -= sprintDur > 0 ? 5 * dt : dt;
    }
    if (curDist > nextMark(lastObstacleDist, 100, 100)) {
        // Stores the distance reached and not the mark, so a long step over several marks drops
        // one planet: after 130 the next is due beyond 200.
        lastObstacleDist = curDist;
        createObstacle(ObstacleKind::Planet);
    }
    runMeteorBursts(dt);
    if (milestoneAt(curDist) != milestoneAt(lastMilestoneDist)) {
        showTextEffect(TextEffectId::Milestone);
        lastMilestoneDist = curDist;
    }
}

void GameLayer::sendExpeditionWave() {
    // The number of band ends already reached: 500 gives band 0, exactly 1000 gives 1, and from
    // 25000 on it is 6. The wave table needs a row for each of these seven.
    const int band = std::ranges::upper_bound(kBandEnds, curDist) - kBandEnds.begin();
    const _EndlessWaveInfo& row = *ParamManager::getEndlessWaveInfo(band);
    const _FormationInfo& formation = *ParamManager::getFormationInfo(drawFrom(row.formationId));
    // A formation has only so many places, and a larger draw would read past them.
    const int count = std::min(drawFrom(row.enemyCount), formation.count);
    nextWaveTime = drawFrom(row.delay);
    // Speed and enemy are drawn once, so the whole wave is alike and keeps its shape as it falls.
    const float speed = drawFrom(row.speed);
    const int enemyId = drawFrom(row.enemyId);
    for (int i = 0; i < count; ++i) {
        // Formation places are counted from the top edge of the screen.
        NormalEnemy::drop(enemyId, formation.positions[i] + Vec2(0, visibleSize().y / 2), speed);
    }
}

// A burst starts beyond the marks 150, 350, 550 and so on, and drops 2 to 4 meteors a second
// apart, the first at once. While one runs, no new mark is looked at.
void GameLayer::runMeteorBursts(float dt) {
    if (burstLeft > 0) {
        burstTime -= dt;
        if (burstTime > 0) return;
    } else {
        if (curDist <= nextMark(lastBurstDist, 150, 200)) return;
        burstLeft = ToolsUtil::getRandomInt(2, 4);
        lastBurstDist = curDist;
    }
    burstTime = 1;
    createObstacle(ObstacleKind::Meteor);
    --burstLeft;
}

void GameLayer::createObstacle(ObstacleKind kind) {
    if (kind == ObstacleKind::Planet) {
        const float lane = kPlanetLanes[ToolsUtil::getRandomInt(0, 3)];
        Obstacle::drop(kind, lane, kPlanetSpeeds[ToolsUtil::getRandomInt(0, 2)]);
    } else if (kind == ObstacleKind::Meteor) {
        // The draw runs from 1 to 6 and is shifted to the indices 0 to 5.
        Obstacle::drop(kind, kMeteorLanes[ToolsUtil::getRandomInt(1, 6) - 1], kMeteorSpeed);
    }
}
