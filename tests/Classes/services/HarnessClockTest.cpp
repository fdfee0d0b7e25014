// The drive's clock, which the game reads through its own: a time that the game's clock cannot hold is refused with
// the range that it can, and at the end of that range the clock stops.
#include <fmt/chrono.h>

#include "services/TWTime.h"
#include "support/GameTest.h"

namespace {

using HarnessClock = GameTest;
using Clock = std::chrono::system_clock;

// The local time of a moment, as the drive's clock takes it.
std::string localText(Clock::time_point moment) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::localtime(Clock::to_time_t(moment)));
}

TEST_F(HarnessClock, RefusesATimeOutsideTheGamesClockAndHoldsEveryTimeWithin) {
    for (const char* beyond : {"0000-01-01T00:00:00", "1500-06-15T12:00:00", "1677-01-01T00:00:00",
                               "2263-01-01T00:00:00", "9999-12-31T23:59:59"}) {
        SCOPED_TRACE(beyond);
        EXPECT_THAT([&] { setClock(beyond); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the clock holds 1677-09-2")));
    }
    for (const auto& [within, year] : {std::pair{"1678-01-02T00:00:00", 1678},
                                       {"1900-03-01T10:00:00", 1900},
                                       {"2261-12-30T00:00:00", 2261},
                                       {"2262-04-10T00:00:00", 2262}}) {
        SCOPED_TRACE(within);
        setClock(within);
        EXPECT_EQ(TWTime::getCurYear(), year);
    }
    // A few seconds before its end the clock runs on to the end and stops there.
    const Clock::time_point nearEnd = Clock::time_point::max() - std::chrono::seconds(3);
    setClock(localText(nearEnd));
    wait(1);
    EXPECT_GT(TWTime::now(), nearEnd - std::chrono::seconds(1));
    wait(5);
    EXPECT_EQ(TWTime::now(), Clock::time_point::max());
}

}  // namespace
