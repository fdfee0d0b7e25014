/*
 * Checks two ways of placing a box among others with tables of cases: choosing from a list of
 * given places, and sliding a pointer out from its target until it is clear. Rects are a corner
 * and a size with y upwards, and boxes that merely share an edge do not count as covering each
 * other.
 */
#include "engine/base/Placement.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Placement, TakesTheFirstPlaceInsideTheRoomThatCoversNothingElseTheOneThatCoversFewest) {
    const Rect room{{0, 0}, {100, 100}};
    // The room ends at 100, so `outside`, from 90 to 110, sticks out, while `high`, from 80 to
    // 100, just fits.
    const Rect low{{0, 0}, {40, 20}}, middle{{0, 40}, {40, 20}}, high{{0, 80}, {40, 20}}, outside{{0, 90}, {40, 20}};
    const Rect middleRow{{0, 45}, {100, 5}}, edgeOfLow{{0, 20}, {100, 5}}, lowCorner{{30, 10}, {5, 5}};
    struct Case {
        const char* what;
        std::vector<Rect> places, kept;
        std::size_t chosen;
    };
    // In the case where each covers some, `low` lies over lowCorner and the strip at 0, which
    // makes two. `middle` lies over middleRow alone and `high` over the strip at 85 alone, so the
    // earlier of these two wins: index 1.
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

// A pointer 20 wide and 40 long with its tip at the middle of its foot, at a button 40 by 20. It steps out from the
// button's middle by 4 at a time, so that it comes to rest up to a step clear.
TEST(Placement, APointerComesAtItsTargetFromOutsideItFromAboveWhereItCanElseTurnedOrDrawnBack) {
    const Rect room{{0, 0}, {200, 200}}, upright{{-10, 0}, {20, 40}};
    const std::vector turns{0.f, 90.f, -90.f};
    struct Case {
        const char* what;
        Rect target;
        std::vector<Rect> kept;
        float turn;
        Vec2 tip;
    };
    // The first target's middle is at 90 and its top at 100, so the tip goes 94, 98, 102 and stops
    // there. With a box kept up to 110, above would be clear at 110, yet the turn to the right is
    // preferred; drawing back comes when the sides are blocked too.
    const Case cases[] = {
        {"room above: from above, just clear", {{80, 80}, {40, 20}}, {}, 0, {100, 102}},
        {"no room above: from the right", {{80, 170}, {40, 20}}, {}, 90, {120, 180}},
        {"something kept just above: from the right", {{80, 80}, {40, 20}}, {{{80, 100}, {40, 10}}}, 90, {120, 90}},
        {"kept on three sides: drawn back above it",
         {{80, 80}, {40, 20}},
         {{{80, 100}, {40, 10}}, {{120, 80}, {10, 20}}, {{70, 80}, {10, 20}}},
         0,
         {100, 110}},
    };
    for (const auto& [what, target, kept, turn, tip] : cases) {
        const Pointing way = pointAt(target, upright, turns, room, kept);
        EXPECT_EQ(way.turn, turn) << what;
        EXPECT_NEAR(way.tip.x, tip.x, 0.01f) << what;
        EXPECT_NEAR(way.tip.y, tip.y, 0.01f) << what;
        EXPECT_FALSE(intersects(way.box, target)) << what;
        for (const Rect& box : kept) EXPECT_FALSE(intersects(way.box, box)) << what;
    }
}

}  // namespace
