/*
 * Checks how GameUtils::getOnlineValue chooses between a channel's value, the value for all and
 * the caller's fallback, with a fake host that answers from a map.
 */
#include <gtest/gtest.h>

#include <map>

#include "services/GameUtils.h"
#include "services/JavaHost.h"

namespace {

struct Configuration : JavaHost {
    std::string callStatic(const JavaCall& call) override {
        return call.method == "getChannelId" ? "c1" : values[std::get<std::string>(call.arguments.at(0))];
    }

    std::map<std::string, std::string> values;
};

TEST(OnlineValue, PrefersTheChannelsAndTakesOnlyPositiveNumbers) {
    const struct {
        const char* ofChannel;
        const char* ofAll;
        int expected;
    } cases[] = {
        {"5", "2", 5}, {"0", "2 lives", 2}, {"-3", "-3", 9}, {"many", "", 9}, {"99999999999999999999", "", 2147483647}};

    // The key n_c1 is preferred. Its "0" is passed over for "2 lives", read as 2, while two
    // unusable values leave the fallback 9.
    for (const auto& [ofChannel, ofAll, expected] : cases) {
        Configuration host;
        host.values = {{"n_c1", ofChannel}, {"n", ofAll}};
        JavaHost::install(&host);
        EXPECT_EQ(GameUtils::getOnlineValue("n", 9), expected) << ofChannel;
    }
    // The loop's hosts are destroyed by now, so none is left to answer.
    EXPECT_EQ(GameUtils::getOnlineValue("n", 9), 9) << "with no host";
}

}  // namespace
