/*
 * Checks the clock readings, calendar arithmetic and date parsing of TWTime, where a day is a year
 * with its number in that year, counted from 1. The clock is shared by the whole program, so a
 * test that replaces it puts the default back with an empty function.
 */
#include "services/TWTime.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ctime>

TEST(TWTime, ReadsTheLocalTimeOfItsClock) {
    // 31 December 2028, as tm counts years from 1900 and months from 0. An unknown daylight saving
    // flag lets mktime work it out. The year is a leap year, hence day 366, and 23 * 60 + 59 gives
    // minute 1439.
    std::tm local{
        .tm_sec = 58, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 128, .tm_isdst = -1};
    TWTime::setClock([moment = std::mktime(&local)] { return std::chrono::system_clock::from_time_t(moment); });
    EXPECT_EQ(
        (std::array{TWTime::getCurYear(), TWTime::getCurMonth(), TWTime::getCurDayInMonth(), TWTime::getCurDayInYear(),
                    TWTime::getCurHour(), TWTime::getCurMinInDay(), TWTime::getCurSecInMin()}),
        (std::array{2028, 12, 31, 366, 23, 1439, 58}));
    TWTime::setClock({});
}

TEST(TWTime, DayArithmeticAgreesWithTheStandardCalendar) {
    using namespace std::chrono;
    // This Monday is day 125 of 2014: 31 + 28 + 31 + 30 + 5.
    const sys_days monday = 2014y / May / 5;
    // The day before the loop's first date, so that the first pass has a predecessor to compare
    // with.
    std::array previous{1895, 365};
    for (sys_days date = 1896y / January / 1; date < sys_days(2105y / January / 1); date += days(1)) {
        const year_month_day civil = date;
        const int year = static_cast<int>(civil.year());
        const int day = TWTime::getDayInYear(year, unsigned(civil.month()), unsigned(civil.day()));
        ASSERT_EQ(TWTime::compareTheDay(2014, 125, year, day), (date - monday).count()) << year << " " << day;
        ASSERT_TRUE(TWTime::isTheNextDay(previous[0], previous[1], year, day)) << year << " " << day;
        if (date >= monday) {
            ASSERT_EQ(TWTime::getDayInWeek(year, day), weekday(date).iso_encoding());
        }
        previous = {year, day};
    }
    // 2016 has 366 days, so its day 365 is 30 December.
    EXPECT_FALSE(TWTime::isTheNextDay(2016, 365, 2017, 1));
}

TEST(TWTime, WeeksAreCountedFromTheThirdOfMay2014) {
    // Day 123 is 3 May. Seen from it, 129 is in the same week and 130 is not; seen from 122, 116
    // is and 115 is not.
    for (const auto& [first, second, same] :
         {std::array{123, 129, 1}, {123, 130, 0}, {122, 116, 1}, {122, 115, 0}, {122, 124, 0}, {123, 120, 1}}) {
        EXPECT_EQ(TWTime::isTheSameWeek(2014, first, 2014, second), same == 1) << first << " " << second;
    }
}

TEST(TWTime, ValuesOutOfRangeWrapInsteadOfOverflowing) {
    EXPECT_EQ(TWTime::getDayInYear(2016, 13, 1), 367);
    EXPECT_EQ(TWTime::getDayInYear(2016, 14, 9), 9);
    // January's 31 days are added to INT_MAX, which wraps to INT_MIN + 30.
    EXPECT_EQ(TWTime::getDayInYear(2015, 2, INT_MAX), INT_MIN + 30);
    // The years -4 to 0 are five, and -4 and 0 are leap years.
    EXPECT_EQ(TWTime::compareTheDay(-4, 1, 1, 1), 5 * 365 + 2);
    EXPECT_EQ(TWTime::compareTheDay(2014, INT_MIN, 2014, INT_MAX), -1);
    EXPECT_FALSE(TWTime::isTheNextDay(INT_MAX, 365, INT_MIN, 1));
    EXPECT_FALSE(TWTime::isTheSameWeek(2014, 1'000'000, 2014, -1'000'000));
}

TEST(TWTime, ParsesDates) {
    using Date = std::array<int, 3>;
    for (const auto& [text, expected] : {std::pair{"2014-5-3 10:20:30", Date{2014, 5, 3}},
                                         {"2014-05-03", {2014, 5, 3}},
                                         {"7-8", {7, 8, 7}},
                                         {"", {0, 0, 0}}}) {
        // Left uninitialised, so parseTime has to write all three numbers even for an empty text.
        // With only two numbers, the third repeats the first.
        Date date;
        TWTime::parseTime(text, date[0], date[1], date[2]);
        EXPECT_EQ(date, expected) << text;
    }
}
