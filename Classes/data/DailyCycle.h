// The rules that go by the calendar: login rewards, daily missions and the gold for hours away.
#pragma once

#include <compare>

struct _MyMission {
    bool done = false;
    bool rewardTaken = false;
};

namespace daily {

inline constexpr int kGoldPerHourAway = 100;

struct Date {
    int year;  // 0 before the first login
    int day;   // in the year, from 1

    auto operator<=>(const Date&) const = default;
};

// When the player last left the hub.
struct Leaving {
    int minuteOfDay;
    int stamp;  // hourStamp of the leaving hour
};

Date today();
Date lastLogin();

// Orders the hours of all years.
int hourStamp(Date date, int hour);
// The day whose login reward is due, from 1, or 0 for none. `shownDay` is the last one shown.
int dueRewardDay(int shownDay, Date login, Date date);
// Whole hours; across a change of day at most 12. Not above 0 when the clock went back.
int hoursAway(Date login, Leaving leaving, Date date, int minuteOfDay);

// When the clock reads earlier than the stored login date or leaving hour, as after a start with the clock far
// ahead, moves them and the stamina checkpoint back to now and saves. The move pays nothing: no login day, no hours
// away, no stamina. Days and hours count on from now.
void followClockBack();

}  // namespace daily
