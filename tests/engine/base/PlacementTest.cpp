#include "engine/base/Placement.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Placement, TakesTheFirstPlaceInsideTheRoomThatCoversNothingElseTheOneThatCoversFewest) {
    const Rect room{{0, 0}, {100, 100}};
    const Rect low{{0, 0}, {40, 20}}, middle{{0, 40}, {40, 20}}, high{{0, 80}, {40, 20}}, outside{{0, 90}, {40, 20}};
    const Rect middleRow{{0, 45}, {100, 5}}, edgeOfLow{{0, 20}, {100, 5}}, lowCorner{{30, 10}, {5, 5}};
    struct Case {
        const char* what;
        std::vector<Rect> places, kept;
        std::size_t chosen;
    };
    const Case cases[] = {
        {"nothing kept: the first", {low, middle}, {}, 0},
        {"the first covers something", {low, middle, high}, {lowCorner}, 1},
        {"touching an edge covers nothing", {low, middle}, {edgeOfLow}, 0},
        {"one beyond the room is passed over", {outside, middle}, {}, 1},
        {"each covers some: the fewest",
         {low, middle, high},
         {lowCorner, middleRow, {{0, 0}, {100, 3}}, {{0, 85}, {100, 5}}},
         1},
        {"of those covering as few, the first", {low, middle, high}, {{{0, 0}, {100, 100}}}, 0},
        {"none inside the room: the first", {outside, {{-5, 0}, {10, 10}}}, {}, 0},
    };
    for (const auto& [what, places, kept, chosen] : cases) {
        EXPECT_EQ(leastCovering(places, room, kept), chosen) << what;
    }
}

}  // namespace
