// The local clock, and arithmetic on dates given as a year and a day in the year (from 1).
#pragma once

#include <chrono>
#include <functional>

class TWTime {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Every reading of the time in the game comes from this clock. An empty one is the system's.
    static void setClock(Clock clock);
    static std::chrono::system_clock::time_point now();

    static int getCurYear();
    static int getCurMonth();
    static int getCurDayInMonth();
    static int getCurDayInYear();
    static int getCurHour();
    static int getCurMinInDay();
    static int getCurSecInMin();
    static bool isCurLeapYear();

    static bool isLeapYear(int year);
    static int getDayInYear(int year, int month, int day);
    // Days from the first date to the second.
    static int compareTheDay(int year1, int day1, int year2, int day2);
    static bool isTheNextDay(int year1, int day1, int year2, int day2);
    static bool isTheSameDay(int year1, int day1, int year2, int day2);
    // Weeks are blocks of seven days, counted from 3 May 2014.
    static bool isTheSameWeek(int year1, int day1, int year2, int day2);
    // 1 for Monday to 7 for Sunday, from 5 May 2014 on.
    static int getDayInWeek(int year, int day);
    // Splits a text such as "2014-5-3 10:20:30".
    static void parseTime(const char* text, int& first, int& second, int& third);
};
