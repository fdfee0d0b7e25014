/*
 * Steps one wave through its states with timers and a poll. startLaunch shows the first talk,
 * launch then repeats launching until count is reached, update waits for the field to clear, and
 * the second talk leads to Ended. The scene and the phase slot are handed to the talks, so they
 * have to be set before startLaunch.
 */
#include "battle/ObstacleLauncher.h"

#include "GameControllers.h"
#include "battle/HudLayer.h"
#include "data/ParamManager.h"
#include "engine/Engine.h"
#include "scene/Storylayer.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

// A group of meteor patterns runs from one of these up to the next.
constexpr std::array kMeteorGroupStarts{0, 6, 12, 16, 21, 26, 29};
constexpr float kMeteorInterval = 0.5f;
constexpr float kTalkSeconds = 3;
constexpr float kCalmSeconds = 2;  // after the wave and its talk
constexpr int kColumnCount = 7;
constexpr int kNone = -1;

// The columns divide a row that is wider than the screen.
float columnX(float column) {
    // On a screen 700 wide the row is 910 and a column 130, so column 0 is at -455, 3.5 in the
    // middle and 7 at 455.
    const float width = 1.3f * visibleSize().x;
    return -width / 2 + width / kColumnCount * column;
}

}  // namespace

bool ObstacleLauncher::init(Type waveType, const _ObstacleWaveInfo* row) {
    type = waveType;
    wave = row;
    count = wave->count;
    if (type != Type::Meteors) return true;
    for (int i = 0; i < wave->count; ++i) {
        const int group = ToolsUtil::getRandomInt(0, 5);
        for (int p = kMeteorGroupStarts[group]; p < kMeteorGroupStarts[group + 1]; ++p) meteorList.push_back(p);
    }
    // For meteors the row's count is a number of groups, while count becomes the number of
    // patterns: a single group 2 adds patterns 12 to 15, which makes 4.
    count = std::ssize(meteorList);
    return true;
}

void ObstacleLauncher::startLaunch() {
    curState = State::Started;
    showTalk(kBefore);
}

void ObstacleLauncher::showTalk(Talk which) {
    curState = which == kBefore ? State::TalkBefore : State::TalkAfter;
    const bool talks = (which == kBefore ? wave->talkBefore : wave->talkAfter) != kNone;
    if (talks) {
        HudLayer* hud = HudLayer::getInstance();
        hud->addChild(Storylayer::create(hud, sceneId, posId, which, kTalkSeconds), HudLayer::kPopupZ);
    }
    if (which == kAfter) {
        run(sequence(delay((talks ? kTalkSeconds : 0) + kCalmSeconds), call([this] { curState = State::Ended; })));
    } else if (talks) {
        run(sequence(delay(kTalkSeconds), call([this] { launch(); })));
    } else {
        launch();
    }
}

void ObstacleLauncher::launch() {
    curState = State::Launching;
    if (count == 1) return launching();
    // Rows fall at the wave's speed, so this time keeps them rowSpacing apart: 300 units at speed
    // 200 is a row every 1.5 seconds.
    const float interval = type == Type::Meteors ? kMeteorInterval : wave->rowSpacing / wave->speed;
    every(interval, [this](float) { launching(); }, {.times = count});
}

void ObstacleLauncher::launching() {
    // The first open column. A row of small enemies leaves one open and other rows two, so there
    // the gap stops at 5 to keep gap + 1 within the 7 columns.
    const int gap = ToolsUtil::getRandomInt(0, isRowOfSmallEnemies() ? 6 : 5);
    switch (type) {
        case Type::PlanetRows: sendPlanetRow(gap); break;
        case Type::EnemyRows: sendEnemyRow(gap); break;
        case Type::Meteors: sendMeteors(); break;
    }
    // Counted after the sending, since sendMeteors uses launched as its index into meteorList.
    if (++launched < count) return;
    curState = State::AllSent;
    startUpdates();
}

bool ObstacleLauncher::isRowOfSmallEnemies() const {
    return type == Type::EnemyRows && ParamManager::getEnemySize(wave->enemyId) == EnemySize::Small;
}

void ObstacleLauncher::sendPlanetRow(int gap) const {
    for (int i = 0; i < kColumnCount; ++i) {
        if (i != gap && i != gap + 1) {
            Obstacle::drop(ObstacleKind::Planet, columnX(i + 1), wave->speed);
        } else if (wave->enemyId != kNone) {
            // With gap 2, small enemies fill columns 3 and 4, while a medium one sits between them
            // at 3.5. Other sizes leave the gap empty.
            const EnemySize size = ParamManager::getEnemySize(wave->enemyId);
            if (size == EnemySize::Small) sendEnemy(columnX(i + 1));
            if (size == EnemySize::Medium && i == gap) sendEnemy(columnX(i + 1.5f));
        }
    }
}

void ObstacleLauncher::sendEnemyRow(int gap) const {
    const int gapEnd = isRowOfSmallEnemies() ? gap : gap + 1;
    for (int i = 0; i < kColumnCount; ++i) {
        if (i < gap || i > gapEnd) sendEnemy(columnX(i));
    }
}

void ObstacleLauncher::sendMeteors() const {
    const _MeteorWaveInfo* pattern = ParamManager::getMeteorWaveInfo(meteorList[launched]);
    for (int i = 0; i < pattern->count; ++i) Obstacle::drop(ObstacleKind::Meteor, pattern->positions[i].x, wave->speed);
}

void ObstacleLauncher::sendEnemy(float x) const {
    NormalEnemy::drop(wave->enemyId, Obstacle::startOfLane(x), wave->speed)->setOrbitId(EnemyBase::kNoOrbit);
}

void ObstacleLauncher::update(float) {
    if (!isFieldClear()) return;
    // Stopped first, or later updates on the clear field would start the talk again.
    stopUpdates();
    showTalk(kAfter);
}

bool ObstacleLauncher::isFieldClear() const {
    if (type == Type::EnemyRows) return EnemyController::_normalEnemies.empty();
    const ObstacleKind kind = type == Type::Meteors ? ObstacleKind::Meteor : ObstacleKind::Planet;
    return std::ranges::count(ObstacleController::_obstacles, kind, &Obstacle::getObstacleId) == 0;
}
