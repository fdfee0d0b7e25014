/*
 * Works out from the stored login and leaving times what the calendar owes the player, and repairs
 * those times when the clock has gone back. Dates compare by year and then by day.
 */
#include "data/DailyCycle.h"

#include <algorithm>

#include "data/Stamina.h"
#include "data/UserDataManager.h"
#include "services/TWTime.h"

namespace daily {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kMostHoursOvernight = 12;

}  // namespace

Date today() {
    return {TWTime::getCurYear(), TWTime::getCurDayInYear()};
}

Date lastLogin() {
    const auto* record = UserDataManager::sharedUserDataManager();
    return {record->getLastLoginYear(), record->getLastLoginDay()};
}

int hourStamp(Date date, int hour) {
    // Day 45 of 2024 at 7 o'clock gives 202404507: three digits for the day and two for the hour
    // keep the order right.
    return date.year * 100000 + date.day * 100 + hour;
}

int dueRewardDay(int shownDay, Date login, Date date) {
    // Before any reward was shown the first is due, whatever the dates say.
    if (shownDay == 0) return 1;
    return date > login && shownDay < UserDataManager::kRewardDays ? shownDay + 1 : 0;
}

int hoursAway(Date login, Leaving leaving, Date date, int minuteOfDay) {
    if (login.year == 0 || hourStamp(date, minuteOfDay / 60) < leaving.stamp) return 0;
    const int minutes = minuteOfDay - leaving.minuteOfDay;
    // Left at 23:30 and back at 0:45 the next day: 45 - 1410 + 1440 = 75 minutes, so 1 hour.
    return date > login ? std::min((minutes + kMinutesPerDay) / 60, kMostHoursOvernight) : minutes / 60;
}

void followClockBack() {
    auto* record = UserDataManager::sharedUserDataManager();
    const Date date = today();
    const int stamp = hourStamp(date, TWTime::getCurHour());
    // Despite its name, the leaving field read here holds an hour stamp, not a minute.
    const bool loginAhead = lastLogin() > date, leavingAhead = record->getBackRewardLeaveMinInDay() > stamp;
    if (!loginAhead && !leavingAhead) return;

    if (loginAhead) {
        record->setLastLoginYear(date.year);
        record->setLastLoginDay(date.day);
    }
    // The smaller one wins, so a leaving hour that was not ahead stays as it is.
    record->setBackRewardLeaveMinInDay(std::min(stamp, record->getBackRewardLeaveMinInDay()));
    // The checkpoint holds a second of the day but no day, so it is moved with them, as it stands.
    stamina::saveCheckpoint({record->getPhysical(), record->getPhysicalTime()});
}

}  // namespace daily
