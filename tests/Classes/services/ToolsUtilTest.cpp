/*
 * Checks the random numbers, text replacement and UTF-8 splitting of ToolsUtil. The random stream
 * is seeded from the clock of TWTime, so a fixed clock makes the draws repeatable.
 */
#include "services/ToolsUtil.h"

#include <gmock/gmock.h>

#include <map>

#include "services/TWTime.h"

using testing::ElementsAre;

namespace {

std::vector<int> drawsSeededAt(std::int64_t milliseconds, int count) {
    // The clock is fixed only while the seed is taken; the draws themselves do not need it.
    TWTime::setClock([=] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(milliseconds)); });
    ToolsUtil::initRandomNumber();
    TWTime::setClock({});
    std::vector<int> draws;
    while (count-- > 0) draws.push_back(ToolsUtil::getRandomInt(3, 6));
    return draws;
}

TEST(ToolsUtil, TheRandomStreamFollowsTheClockAndCoversBothBounds) {
    constexpr std::int64_t kMoment = 1'800'000'000'123;
    // Moments 2^32 milliseconds apart give the same stream, while a single millisecond changes it.
    EXPECT_EQ(drawsSeededAt(kMoment, 30), drawsSeededAt(kMoment + (1LL << 32), 30));
    EXPECT_NE(drawsSeededAt(kMoment, 30), drawsSeededAt(kMoment + 1, 30));

    std::map<int, double> counts;
    for (const int draw : drawsSeededAt(kMoment, 4000)) ++counts[draw];
    // 4000 draws over four values give about 1000 of each, with a standard deviation near 27, so
    // 100 is a wide margin.
    const auto aQuarter = [](int value) { return testing::Pair(value, testing::DoubleNear(1000, 100)); };
    EXPECT_THAT(counts, ElementsAre(aQuarter(3), aQuarter(4), aQuarter(5), aQuarter(6)));
}

TEST(ToolsUtil, ReplacedTextIsNotSearchedAgain) {
    std::string text = "aaa";
    ToolsUtil::stringFindReplace(text, "a", "aa");
    // An empty search text changes nothing.
    ToolsUtil::stringFindReplace(text, "", "b");
    EXPECT_EQ(text, "aaaaaa");
}

TEST(ToolsUtil, SplitsTextIntoCharacters) {
    // A stray continuation byte, an invalid byte and a character cut short by the end each stay a
    // piece of their own, so no byte is lost.
    EXPECT_THAT(ToolsUtil::parseUTF8("é a€\x80\xFF\xF0\x9F"),
                ElementsAre("é", " ", "a", "€", "\x80", "\xFF", "\xF0\x9F"));
    // The end index is exclusive. An end beyond the text gives the whole text, and a negative
    // start counts as 0.
    EXPECT_EQ(ToolsUtil::subUTF8("aé€", 1, 2), "é");
    EXPECT_EQ(ToolsUtil::subUTF8("aé€", 1, 5), "aé€");
    EXPECT_EQ(ToolsUtil::subUTF8("aé€", 2, 1), "");
    EXPECT_EQ(ToolsUtil::subUTF8("aé€", -4, 1), "a");
}

}  // namespace
