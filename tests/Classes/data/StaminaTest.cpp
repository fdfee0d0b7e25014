/*
 * Checks the time arithmetic behind stamina, daily rewards and hours away. The functions take the
 * clock as arguments, so these tests need neither a saved game nor waiting.
 */
#include "data/Stamina.h"

#include <gtest/gtest.h>

#include "data/DailyCycle.h"

// A state holds the points and the seconds to the next one. For 450 s from {5, 100}, the first 100
// s give point 6, 300 more give point 7, and the remaining 50 leave 250 on the countdown. Negative
// time costs no points but restarts the countdown.
TEST(Stamina, RegeneratesOnePointEveryFiveMinutes) {
    // clang-format off
    constexpr struct { stamina::State before; int elapsed; stamina::State after; } kCases[]{
        {{ 5, 100},     60, {  5,  40}},
        {{ 5, 100},    100, {  6, 300}},
        {{ 5, 100},    450, {  7, 250}},
        {{ 5, 100},   1000, {  9, 300}},
        {{ 0, 300},  36000, {120, 300}},
        {{ 5, 100}, -80000, {  5, 300}},  // across midnight, or a clock set back
        {{10, 600},      5, { 10, stamina::kFull}},
    };
    // clang-format on
    for (const auto& [before, elapsed, after] : kCases) {
        EXPECT_EQ(stamina::regenerated(before, elapsed), after) << before.points << " points after " << elapsed;
    }
}

TEST(DailyCycle, CountsRewardDaysByNewLoginDays) {
    constexpr daily::Date kLogin{2027, 365};
    EXPECT_EQ(daily::dueRewardDay(0, kLogin, kLogin), 1);
    // Days missed don't matter: after reward 3 comes 4, even weeks later. 0 means nothing is due.
    EXPECT_EQ(daily::dueRewardDay(3, kLogin, {2028, 20}), 4);
    EXPECT_EQ(daily::dueRewardDay(6, kLogin, {2028, 1}), 7);
    EXPECT_EQ(daily::dueRewardDay(7, kLogin, {2028, 1}), 0);
    EXPECT_EQ(daily::dueRewardDay(3, kLogin, kLogin), 0);
    EXPECT_EQ(daily::dueRewardDay(3, kLogin, {2027, 364}), 0);
}

TEST(DailyCycle, CountsWholeHoursAway) {
    constexpr daily::Date kLogin{2027, 60};
    // clang-format off
    constexpr struct { int leftAt; daily::Date date; int backAt; int hours; } kCases[]{
        {20 * 60,      {2027, 61}, 10 * 60 + 30, 12},  // capped overnight
        {22 * 60 + 30, {2027, 61},  9 * 60 + 10, 10},
        { 8 * 60,      {2027, 60}, 21 * 60 + 59, 13},  // not capped within a day
        { 8 * 60,      {2027, 60},  8 * 60 + 59,  0},
        { 8 * 60,      {2027, 59}, 23 * 60,       0},  // a clock set back
    };
    // clang-format on
    for (const auto& [leftAt, date, backAt, hours] : kCases) {
        // Times are minutes of the day. From 20:00 to 10:30 is 14 hours, capped to 12; from 22:30
        // to 9:10 is 10 h 40 min, rounded down to 10.
        EXPECT_EQ(daily::hoursAway(kLogin, {leftAt, daily::hourStamp(kLogin, leftAt / 60)}, date, backAt), hours);
    }
    EXPECT_EQ(daily::hoursAway({0, 0}, {0, 0}, kLogin, 600), 0);
}
