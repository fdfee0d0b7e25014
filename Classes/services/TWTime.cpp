/*
 * Reads local time through a replaceable clock and does arithmetic on dates. The getters for the
 * current time go through localNow(), and so through now() and the installed clock. The date
 * functions take a year and a day in the year, which getDayInYear makes from a month and a day.
 * Differences and weeks rest on dayNumber(), which turns such a pair into a running count of days.
 */
#include "services/TWTime.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <string>
#include <string_view>

namespace {

constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kEpochYear = 2014;
constexpr int kFirstWeekStart = 123;  // 3 May
constexpr int kFirstMonday = 125;     // 5 May

TWTime::Clock& installedClock() {
    // Being local to the function, the clock is constructed on first use, so setClock also works
    // during static initialisation.
    static TWTime::Clock clock;
    return clock;
}

std::tm localNow() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(TWTime::now());
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would share a static one.
    localtime_r(&seconds, &local);
    return local;
}

// Stored dates may hold anything, so days are counted in 64 bits and wrap when they are narrowed.
std::int64_t dayNumber(std::int64_t year, std::int64_t day) {
    // Counts the multiples of step from 0 up to but not including the year: for 2014 and 4 that is
    // 2017 / 4 = 504. The year itself is left out because its leap day is already part of the day
    // in the year.
    const auto multiplesBelow = [year](int step) { return (year > 0 ? year + step - 1 : year) / step; };
    return 365 * year + multiplesBelow(4) - multiplesBelow(100) + multiplesBelow(400) + day;
}

// Reads the number that begins at `start`, and moves `start` past the next separator, or to 0 if there is none.
int takeNumber(std::string_view text, std::size_t& start, char separator) {
    const std::size_t end = text.find(separator, start);
    // strtol needs a terminated string, which a piece of a view is not.
    const std::string piece(text.substr(start, end - start));
    start = end == std::string_view::npos ? 0 : end + 1;
    return static_cast<int>(std::strtol(piece.c_str(), nullptr, 10));
}

}  // namespace

void TWTime::setClock(Clock clock) {
    installedClock() = std::move(clock);
}

std::chrono::system_clock::time_point TWTime::now() {
    return installedClock() ? installedClock()() : std::chrono::system_clock::now();
}

int TWTime::getCurYear() {
    return localNow().tm_year + 1900;
}

int TWTime::getCurMonth() {
    return localNow().tm_mon + 1;
}

int TWTime::getCurDayInMonth() {
    return localNow().tm_mday;
}

int TWTime::getCurDayInYear() {
    // tm_yday starts at 0, while the date functions count 1 January as day 1.
    return localNow().tm_yday + 1;
}

int TWTime::getCurHour() {
    return localNow().tm_hour;
}

int TWTime::getCurMinInDay() {
    // Hour and minute come from one reading, so the hour cannot change between them.
    const std::tm local = localNow();
    return local.tm_hour * 60 + local.tm_min;
}

int TWTime::getCurSecInMin() {
    return localNow().tm_sec;
}

bool TWTime::isCurLeapYear() {
    return isLeapYear(getCurYear());
}

bool TWTime::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int TWTime::getDayInYear(int year, int month, int day) {
    // Month 13 is let through and adds all twelve lengths; beyond the range the day comes back
    // unchanged.
    if (month < 1 || month > 13) return day;
    const int leapDay = month > 2 && isLeapYear(year) ? 1 : 0;
    // Adds the months before the given one: 1 March 2016 is 31 + 28 + 1 + 1 for the leap day = 61.
    return static_cast<int>(std::accumulate(kMonthLengths, kMonthLengths + month - 1, std::int64_t{day} + leapDay));
}

int TWTime::compareTheDay(int year1, int day1, int year2, int day2) {
    return static_cast<int>(dayNumber(year2, day2) - dayNumber(year1, day1));
}

bool TWTime::isTheNextDay(int year1, int day1, int year2, int day2) {
    // Widened so that adding 1 to the largest int cannot overflow.
    if (year1 == year2) return day2 == std::int64_t{day1} + 1;
    return year2 == std::int64_t{year1} + 1 && day1 == getDayInYear(year1, 12, 31) && day2 == 1;
}

bool TWTime::isTheSameDay(int year1, int day1, int year2, int day2) {
    return year1 == year2 && day1 == day2;
}

bool TWTime::isTheSameWeek(int year1, int day1, int year2, int day2) {
    // 3 May 2014 was a Saturday, so 9 May, 6 days on, gives 6 / 7 = 0, and 10 May gives 7 / 7 = 1,
    // the next week. The 64 bits hold the product below.
    const std::int64_t a = compareTheDay(kEpochYear, kFirstWeekStart, year1, day1);
    const std::int64_t b = compareTheDay(kEpochYear, kFirstWeekStart, year2, day2);
    if (a * b < 0) return false;
    return a < 0 ? (-a - 1) / 7 == (-b - 1) / 7 : a / 7 == b / 7;
}

int TWTime::getDayInWeek(int year, int day) {
    // 11 May 2014 is 6 days after the first Monday, which gives 7.
    return compareTheDay(kEpochYear, kFirstMonday, year, day) % 7 + 1;
}

void TWTime::parseTime(const char* text, int& first, int& second, int& third) {
    std::size_t start = 0;
    first = takeNumber(text, start, '-');
    second = takeNumber(text, start, '-');
    // "2014-5-3" works as well, since a piece without a separator runs to the end of the text.
    third = takeNumber(text, start, ' ');
}
