// The hub's clocks: stamina, the login reward, the gold for hours away and the daily missions.
#include <fmt/format.h>

#include <algorithm>

#include "data/Codes.h"
#include "data/Stamina.h"
#include "engine/Engine.h"
#include "scene/MainLayer.h"
#include "scene/PlaneRewardLayer.h"
#include "scene/Popup.h"
#include "services/GameGUIReader.h"
#include "services/GameUtils.h"
#include "services/TWTime.h"

using namespace engine;

namespace {

// The order matters: the values are the mission indexes in the record, 0 to 2, and also the
// positions in m_missions.
enum Mission { kWinOneStage, kWinBossStage, kWinFiveStages };

UserDataManager& record() {
    return *UserDataManager::sharedUserDataManager();
}

// popReward stores today as the last login, after which this is false until the date moves on. The
// refill in initPhysical therefore depends on asking before that.
bool isNewDay() {
    return daily::today() > daily::lastLogin();
}

// A countdown is either a number of seconds or one of two markers, for full and for unlimited
// stamina. The markers must not be decremented or shown as a time.
bool isCounting(int countdown) {
    return countdown != stamina::kFull && countdown != stamina::kUnlimited;
}

// The text is a placeholder. The label stays hidden until updataPhysical finds a countdown running
// and writes the real time.
Label* createClockLabel(Vec2 position, Color color) {
    Label* label = Label::create("10:10", 27, TextAlign::Centre);
    label->setPosition(position);
    label->setColor(color);
    label->setVisible(false);
    label->setUse(Node::Use::Read);
    return label;
}

}  // namespace

void MainLayer::enterLayer() {
    // Opens the stage and expedition buttons again, which ignore touches while this is set.
    m_startGame = false;
    GameUtils::playBackgroundMusic("game_bg.ogg", true);
    m_pageView->scrollToPage(record().getSelectPlaneId());

    daily::followClockBack();  // the clock may have been set back while the game was in the background
    stamina::State state = stamina::sinceCheckpoint();
    // The login date is stored only at creation, so a long run refills here, once on each later day.
    if (const int day = daily::today().day; isNewDay() && m_lastLoginDay != day) {
        state.points = stamina::kMostPoints;
        m_lastLoginDay = day;
    }
    state = stamina::capped(state, stamina::isUnlimited());
    m_physicalTime = state.countdown;
    // Comes before updataTiliIcon, which takes the points from the record and the countdown from
    // m_physicalTime, not from this state.
    stamina::saveCheckpoint(state);
    updataTiliIcon();

    m_supremeGiftIcon->playIdle();
    updataMissionInfo();
}

void MainLayer::initPhysical() {
    const Vec2 place{100, visibleSize().y - 44};
    m_lblStaminaClock = addChild(createClockLabel(place, kWhite), kZVipButton);
    m_lblStaminaClock->setName("stamina_clock");
    m_lblStaminaClockShadow = addChild(createClockLabel(place + Vec2(2, -2), kBlack), kZOrnaments);

    if (isNewDay()) record().setPhysical(stamina::kMostPoints);
    updataTiliIcon();
    record().saveUserData();
    every(1, [this](float) { updataPhysical(); });
}

void MainLayer::updataTiliIcon() {
    // More than a redraw: the points and countdown are capped and written back, so both agree with
    // the bar. The record is not saved to storage here; callers such as initPhysical do that.
    const stamina::State state = stamina::capped({record().getPhysical(), m_physicalTime}, stamina::isUnlimited());
    m_physicalTime = state.countdown;
    record().setPhysical(state.points);
    // The float factor comes first, so the division is not cut to a whole number: 7 points of 20
    // would give 35, not 0.
    m_barStamina->setPercent(100.f * state.points / stamina::kMostPoints);
    m_lblStamina->setText(fmt::format("{}/{}", state.points, stamina::kMostPoints));
}

void MainLayer::updataPhysical() {
    const bool counting = isCounting(m_physicalTime);
    if (counting) --m_physicalTime;
    for (Label* label : {m_lblStaminaClock, m_lblStaminaClockShadow}) {
        label->setVisible(counting);
        if (counting) label->setText(fmt::format("{}:{}", m_physicalTime / 60, m_physicalTime % 60));
    }
    // A countdown of 1 drops to 0 in this step and goes on to earn a point. If stamina was full or
    // unlimited, nothing is earned.
    if (!counting || m_physicalTime > 0) return;

    // The next countdown is only proposed; capped has the last word, so the point that fills the
    // bar need not start another.
    const stamina::State state = stamina::capped({record().getPhysical() + 1, stamina::kSecondsPerPoint}, false);
    m_physicalTime = state.countdown;
    stamina::saveCheckpoint(state);
    updataTiliIcon();
}

void MainLayer::popReward() {
    // Both dates are taken before the record is changed below, since the reward day and
    // m_lastLoginDay depend on the previous login.
    const daily::Date login = daily::lastLogin(), date = daily::today();
    const int rewardDay = daily::dueRewardDay(record().getRewardDay(), login, date);
    m_lastLoginDay = login.day;
    m_isRewardPopped = rewardDay > 0;
    m_noNewRewardDay = !m_isRewardPopped;

    // A second creation on the same day, or a clock set to an earlier date, leaves the missions
    // and the login date as they are.
    if (date > login) {
        record().resetMissions();
        record().setLastLoginYear(date.year);
        record().setLastLoginDay(date.day);
        record().saveUserData();
    }
    if (m_isRewardPopped) {
        // The claim marks the day as taken, in the step that pays it; a game closed before then offers it again.
        addChild(PlaneRewardLayer::create(this, rewardDay), kZPopup);
    } else if (!record().isStartGuideDone() && !getChildByTag(NodeTag::Tutorial)) {
        openGuideNow();
    }
}

void MainLayer::initBackDurTime() {
    // The exit minute is cut down to a whole hour: 605 becomes 10.
    const daily::Leaving leaving{record().getLastExitMin() / 60, record().getBackRewardLeaveMinInDay()};
    m_backHours = daily::hoursAway(daily::lastLogin(), leaving, daily::today(), TWTime::getCurMinInDay());
}

void MainLayer::initBackReward() {
    // Without its layout the popup would be a dim with no way out, so it does not open.
    Widget* root = GameGUIReader::tryLoad("PopUI_BackReward.ExportJson");
    if (!root) return;
    ColorLayer* backReward = addChild(ColorLayer::create(kBlack, popup::kDimOpacity), kZLowPopup);
    backReward->swallowTouches();
    backReward->setUse(Use::HidesBeneath);

    popup::addCentredLayout(backReward, root);
    root->child<ImageView>("bg")->enableNineSlice();
    root->child<BitmapText>("num_hour")->setText(std::to_string(m_backHours));
    root->child<Text>("num_gold")->setText(fmt::format("+{}", m_backHours * daily::kGoldPerHourAway));
    root->child<Button>("btn")->onTap([this, backReward] { onBackRewardCollect(backReward); });
    popup::unfold(root, 0.2f);
}

void MainLayer::onBackRewardCollect(Node* backReward) {
    // The hours are zeroed as they are read, so a second tap would pay 0, and onHubEntered, which
    // asks for more than 0, does not offer them again.
    record().addGoldCount(std::exchange(m_backHours, 0) * daily::kGoldPerHourAway);
    updataInfo();
    saveTimeInfo();
    // Comes last because it takes down the button whose tap is running this.
    backReward->removeFromParent();
}

void MainLayer::saveTimeInfo() {
    record().setBackRewardLeaveMinInDay(daily::hourStamp(daily::today(), TWTime::getCurHour()));
    stamina::saveCheckpoint({record().getPhysical(), m_physicalTime});
}

void MainLayer::initMissionInfo() {
    for (int mission = 0; mission < UserDataManager::kMissionCount; ++mission) {
        m_missions[mission] = {record().getMissionComplished(mission), record().getMissionRewardGet(mission)};
    }
}

bool MainLayer::checkCanGetReward() const {
    // Works on the copy in m_missions, so initMissionInfo must have run since the record last
    // changed.
    return std::ranges::any_of(m_missions, [](_MyMission mission) { return mission.done && !mission.rewardTaken; });
}

void MainLayer::updataMissionInfo() {
    // Missions are only ever marked done here, and popReward clears them on a new day. Five
    // finished stages mark both the first and the five-stage mission. The marks come before
    // initMissionInfo, which copies them for the badge and the mission popup.
    if (record().getFinishedCount() >= 1) record().setMissionComplished(kWinOneStage);
    if (record().getFinishedCount() >= 5) record().setMissionComplished(kWinFiveStages);
    if (record().getFinishedBossCount() >= 1) record().setMissionComplished(kWinBossStage);
    record().saveUserData();
    initMissionInfo();
    m_iconMissionNotice->setVisible(checkCanGetReward());
    updataInfo();
}
