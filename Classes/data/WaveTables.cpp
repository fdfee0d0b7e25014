// The waves of the 48 stages. Each stage has as many of either kind as its row of g_arrSceneInfo says.
//
// A normal wave is a file that crosses the screen and leaves; a closing wave holds its formation until it is
// destroyed, and only the last may be a boss. Normal waves start only while few enemies are alive, so a closing
// wave of one or two ships lets them stream past as its escort. The stages multiply hit points by up to 16, which
// is why the late ones field lighter ships than the middle ones.
//
// Enemy ids, from light to heavy:   red           blue              purple              green
//                          small    0-2, 60       3-5, 61, 62       6-8, 63-65
//                          medium   17-20         9-12, 66          13-16, 67
//                          large    21-24         25-28             29-32               33-35
#include "data/ParamTables.h"

namespace {

// The edge by which a normal wave enters. Every value but 0 means the right.
enum Direction { kLeft, kRight };

// Flight paths, named as they run from left to right. The low ends of the steep ones lie behind the player.
enum Path { kFall, kRise, kHighRise, kHighFall, kArch, kDip, kSteepRise, kSteepFall, kHigh, kMiddle, kLow };

// How a closing wave arrives: from near the camera, from the deep, from either side, or straight down.
enum Entry { kDive, kClimb, kSwoopL, kSwoopR, kDrop };

// Ships beyond a formation's size go to the centre of the screen, so there may be one more at most. The square is
// the exception: its size is that of its first diagonal.
// clang-format off
enum Formation {
    // The numbers behind these names leave this file in the route column of g_arrLastWaveInfo, so
    // the order of the enumerators is part of the data: kPair is 0 and the count runs on unbroken
    // to kRing at 19. A name inserted in the middle would renumber every formation after it. As an
    // example of a spare ship, the third wave of 1-1 sends three ships to kPair: two take its
    // places and the third goes to the centre. The waves below give kSquare two, three or four
    // ships.
    kPair, kSquare,                                         // of 2
    // Values 2 to 7. A formation may also be given fewer ships than it has places: each kThrone
    // wave below is a single ship, and kPeak and kWideVee carry either a full set or a lone heavy
    // ship, as ids 26 and 28 do in 5-1. A fourth ship for the centre comes with kLine3 in 1-1,
    // with kVee in 2-2 and with kPeak in 4-2; kStairs is given exactly three each time.
    kPeak, kVee, kLine3, kWideVee, kThrone, kStairs,        // of 3
    // Values 8 to 12. Four ships fill these, and a fifth goes to the centre, as with kDiamond in
    // 5-2, kLine4 in 9-3 and kPyramid in 10-2. One wave stays below the size: the kDiamond of 10-3
    // has three ships of id 15, so one of its places is left open. kTee and kCup are given four
    // ships each time.
    kPyramid, kTee, kCup, kLine4, kDiamond,                 // of 4
    // Values 13 to 16. No wave below sends fewer than five ships to these. Two waves use the one
    // extra ship that the centre allows: kCross with six of id 62 in 6-2, and kSpear with six of
    // id 60 in 8-2. A seventh ship would break the limit stated above, so a bigger wave needs a
    // formation of 6 or a second row in the stage.
    kLine5, kBowl, kSpear, kCross,                          // of 5
    // Values 17 to 19. Each wave that uses these has exactly six ships, which is also the largest
    // closing wave in the tables. A new formation belongs after kRing, where it takes 20 and
    // leaves the numbers of the others alone; whatever reads the route column of the closing table
    // has to know the new number as well.
    kTowers, kWall, kRing,                                  // of 6
};
// clang-format on

struct Wave {
    // Which enum applies depends on the list that the wave stands in, because a plain int carries
    // no trace of it. The number 1 is kRight in a normal wave and kClimb in a closing one, and 2
    // is kSwoopL only in a closing one. The compiler accepts either enum in either list, so a row
    // moved from one list to the other must have this value and the route chosen afresh. The bare
    // 3 and 4 in the normal waves of 1-4 enter from the right, just as kRight does.
    int entry;  // a Direction or an Entry
    // A path is named from left to right whichever edge the wave enters by, so a file from the
    // right flies it backwards. With kRight, kHighRise is therefore a descent, and it is the
    // mirror image of kLeft with kHighFall; 4-1 opens with that pair. Level paths, kArch and kDip
    // are their own mirrors and keep their name on both sides. For the steep paths the choice also
    // decides where the file appears: kLeft with kSteepRise, or kRight with kSteepFall, starts at
    // the low end behind the player, which chapter 10 relies on.
    int route;  // a Path or a Formation
    // Zero is a real ship here, the lightest red one, so an id of 0 never marks a row as empty.
    // Normal waves keep to small and medium ships; the large ids 21 to 35 appear in closing waves
    // alone. The even ids from 36 to 58 lie outside the list at the top and appear only as the
    // last closing wave of a stage, each time as one ship on kThrone: 1-1 and 2-4 end with 42, for
    // example, and 12-4 ends with 58.
    int enemyId;
    // This is the field that tells a used row from an unused one. A row that a stage doesn't list
    // is filled with zeros, which would otherwise read as a valid wave of enemy 0, entering by
    // kLeft on kFall or by kDive into kPair. A listed wave therefore needs a count of at least 1.
    // Normal waves below run from one ship to seven, closing waves from one to six.
    int count;
};

using Waves = std::array<Wave, kWaveRowsPerStage>;

// One stage is a pair of lists that run side by side and end up in two separate tables. The
// initialisers below name the members, and C++ wants such names in the order of declaration, so
// normal has to stay ahead of closing here and in each stage that sets both. A member that a stage
// leaves out is filled with zeros: 1-1 names only closing, so its normal list has a count of 0 in
// each row, and tableOf passes over all of them.
struct Stage {
    // The rows are in the order of play and start at the front without gaps, since a reader that
    // takes the first so many rows would otherwise meet an empty one. The longest lists, in 1-2,
    // 2-1, 5-3 and 6-3, have 26 rows; kWaveRowsPerStage can't be less than that, as an array with
    // too many initialisers doesn't compile. Seven stages have no normal waves at all: 1-1, 1-3,
    // 2-2, 3-2, 4-2, 5-2 and 6-2.
    Waves normal;
    // The longest of these lists, in 4-2 and 6-2, have 19 rows, well within the room that the
    // normal waves need. Position matters more here than in the other list, because the last
    // filled row is the end of the stage and the only place for a boss; a wave added to 1-4 has to
    // go in above the row with id 36. Six stages have no closing waves: 1-2, 2-1, 3-1, 4-1, 5-3
    // and 6-3.
    Waves closing;
};

// clang-format off
constexpr Stage kStages[kStageCount] = {
    // Chapter 1, First Light: red scouts on level passes. Enemy types and paths come in one at a time.
    {   // 1-1. The first flight, which the tutorial's prompts are timed to.
        .closing = {{
            {kClimb,  kPair,       1, 2}, {kSwoopL, kSquare,     7, 2}, {kDive,   kPair,      62, 3},
            {kClimb,  kSquare,    11, 2}, {kDrop,   kCup,       14, 4}, {kDive,   kThrone,    17, 1},
            {kSwoopR, kPyramid,    8, 4}, {kClimb,  kSpear,      5, 5}, {kDive,   kSquare,    25, 2},
            {kSwoopR, kLine3,     16, 4}, {kDrop,   kDiamond,   10, 4}, {kSwoopL, kRing,       6, 6},
            {kClimb,  kThrone,    42, 1},
        }},
    },
    {   // 1-2. Target practice: one file at a time, lower and longer as it goes on.
        .normal = {{
            {kLeft,   kHigh,       0, 2}, {kRight,  kHigh,       0, 2}, {kLeft,   kMiddle,     1, 3},
            {kRight,  kMiddle,     1, 3}, {kLeft,   kHigh,      60, 3}, {kRight,  kLow,        0, 3},
            {kLeft,   kHighFall,   1, 3}, {kRight,  kHighRise,   1, 3}, {kLeft,   kMiddle,     2, 4},
            {kRight,  kHigh,      60, 4}, {kRight,  kHighFall,   0, 4}, {kLeft,   kHighRise,   0, 4},
            {kRight,  kMiddle,     9, 1}, {kLeft,   kLow,        3, 3}, {kRight,  kHigh,       3, 4},
            {kLeft,   kFall,       2, 4}, {kRight,  kRise,       2, 4}, {kLeft,   kMiddle,    61, 4},
            {kRight,  kLow,        1, 5}, {kLeft,   kHigh,       9, 2}, {kRight,  kHighRise,  60, 5},
            {kLeft,   kHighFall,   3, 5}, {kRight,  kMiddle,     2, 6}, {kLeft,   kLow,       61, 6},
            {kRight,  kHigh,       0, 7}, {kLeft,   kMiddle,     9, 3},
        }},
    },
    {   // 1-3. The first formations, and the first cruisers.
        .closing = {{
            {kDrop,   kPair,       0, 2}, {kDrop,   kLine3,      1, 3}, {kDive,   kVee,        2, 3},
            {kSwoopL, kStairs,     0, 3}, {kSwoopR, kCup,       60, 4}, {kDrop,   kThrone,    11, 1},
            {kClimb,  kLine4,      1, 4}, {kDive,   kPeak,       3, 3}, {kDrop,   kPair,      10, 2},
            {kSwoopL, kLine5,      2, 5}, {kSwoopR, kTee,       61, 4}, {kClimb,  kVee,       11, 3},
            {kDive,   kBowl,       5, 5}, {kDrop,   kWall,      60, 6}, {kClimb,  kLine3,     10, 3},
            {kDive,   kPair,      22, 2},
        }},
    },
    {   // 1-4. The flagship, behind both streams at once.
        .normal = {{
            {kRight,  kDip,        6, 2}, {kLeft,   kRise,       6, 2}, {3,       kHighRise,   0, 4},
            {4,       kArch,       0, 4}, {kRight,  kHighFall,   3, 2}, {3,       kHigh,       3, 3},
            {kLeft,   kMiddle,     9, 4}, {kRight,  kSteepFall,  9, 3}, {kLeft,   kHighFall,   3, 4},
            {kRight,  kMiddle,     3, 3}, {kLeft,   kSteepRise,  3, 4},
        }},
        .closing = {{
            {kSwoopL, kPeak,       1, 3}, {kClimb,  kWideVee,    2, 3}, {kDive,   kLine3,      7, 3},
            {kClimb,  kPair,      10, 2}, {kDrop,   kLine4,      2, 4}, {kClimb,  kPair,       5, 2},
            {kDive,   kLine5,      4, 5}, {kSwoopL, kSquare,    19, 2}, {kClimb,  kPyramid,   10, 4},
            {kSwoopL, kDiamond,   14, 4}, {kDive,   kSquare,    21, 2}, {kSwoopR, kStairs,    11, 3},
            {kDrop,   kCross,      8, 5}, {kClimb,  kWall,       9, 6}, {kSwoopL, kWideVee,   22, 3},
            {kDive,   kThrone,    36, 1},
        }},
    },

    // Chapter 2, Cinder Belt: blue ships that slide down the slopes between the rocks, and form in wedges.
    {   // 2-1. Slopes from either side, then the dip.
        .normal = {{
            {kLeft,   kHighFall,   3, 3}, {kRight,  kHighRise,   3, 3}, {kLeft,   kFall,       4, 3},
            {kRight,  kRise,       4, 3}, {kLeft,   kHigh,      61, 4}, {kRight,  kHighFall,   5, 4},
            {kLeft,   kHighRise,   5, 4}, {kRight,  kDip,        0, 5}, {kLeft,   kDip,        1, 5},
            {kRight,  kMiddle,     9, 2}, {kLeft,   kHighFall,  61, 4}, {kRight,  kHighRise,   4, 4},
            {kLeft,   kFall,       2, 5}, {kRight,  kRise,      60, 5}, {kLeft,   kMiddle,     9, 2},
            {kRight,  kHigh,       5, 5}, {kLeft,   kDip,        3, 5}, {kRight,  kFall,       4, 4},
            {kLeft,   kRise,      61, 4}, {kRight,  kLow,        5, 5}, {kLeft,   kHighFall,   9, 3},
            {kRight,  kHighRise,   3, 6}, {kLeft,   kFall,       5, 6}, {kRight,  kDip,        4, 6},
            {kLeft,   kHigh,      61, 7}, {kLeft,   kMiddle,    66, 3},
        }},
    },
    {   // 2-2. Wedges that grow.
        .closing = {{
            {kDrop,   kVee,        3, 3}, {kDrop,   kPeak,       4, 3}, {kSwoopL, kWideVee,    5, 3},
            {kSwoopR, kStairs,    61, 3}, {kDive,   kSpear,      3, 5}, {kClimb,  kPair,      12, 2},
            {kDrop,   kCup,       62, 4}, {kDive,   kVee,       10, 3}, {kSwoopL, kBowl,       4, 5},
            {kSwoopR, kTee,       11, 4}, {kClimb,  kThrone,    25, 1}, {kDive,   kSpear,      5, 5},
            {kDrop,   kWideVee,   12, 3}, {kClimb,  kBowl,      10, 5}, {kDive,   kVee,       62, 4},
            {kDive,   kVee,       25, 3},
        }},
    },
    {   // 2-3. Wedges with escorts on the slopes.
        .normal = {{
            {kRight,  kHighRise,   3, 3}, {kLeft,   kHighFall,   4, 3}, {kRight,  kRise,       5, 3},
            {kLeft,   kFall,      61, 4}, {kRight,  kHigh,       2, 4}, {kLeft,   kDip,        3, 4},
            {kRight,  kMiddle,     9, 2}, {kLeft,   kSteepFall,  0, 4}, {kRight,  kSteepRise,  1, 4},
            {kLeft,   kHighRise,   5, 4}, {kRight,  kHighFall,   4, 5}, {kLeft,   kLow,       61, 5},
            {kRight,  kDip,       60, 5}, {kLeft,   kHigh,      66, 2}, {kRight,  kHighRise,   9, 3},
        }},
        .closing = {{
            {kDive,   kPair,      10, 2}, {kSwoopL, kVee,        5, 3}, {kSwoopR, kWideVee,   11, 3},
            {kDrop,   kThrone,    25, 1}, {kClimb,  kCup,        4, 4}, {kDive,   kSquare,    12, 2},
            {kDrop,   kSpear,     62, 5}, {kSwoopL, kPeak,       9, 3}, {kSwoopR, kPair,      22, 2},
            {kClimb,  kTee,       12, 4}, {kDive,   kWideVee,   25, 3},
        }},
    },
    {   // 2-4. The rebuilt warship: every escort is blue.
        .normal = {{
            {kLeft,   kFall,       3, 3}, {kRight,  kRise,       3, 3}, {kLeft,   kHighFall,   5, 4},
            {kRight,  kHighRise,   5, 4}, {kLeft,   kMiddle,     9, 2}, {kRight,  kDip,        4, 4},
            {kLeft,   kSteepFall, 61, 4}, {kRight,  kSteepRise, 61, 4}, {kLeft,   kHigh,      66, 2},
            {kRight,  kHighFall,   3, 6}, {kLeft,   kHighRise,   9, 3},
        }},
        .closing = {{
            {kDrop,   kPair,       4, 2}, {kDive,   kVee,        5, 3}, {kSwoopL, kStairs,     3, 3},
            {kSwoopR, kCup,       62, 4}, {kClimb,  kPair,      11, 2}, {kDrop,   kSpear,      4, 5},
            {kDive,   kThrone,    26, 1}, {kSwoopL, kWideVee,   10, 3}, {kSwoopR, kBowl,      61, 5},
            {kClimb,  kSquare,    12, 2}, {kDrop,   kTee,       11, 4}, {kDive,   kWall,       5, 6},
            {kSwoopL, kPair,      25, 2}, {kSwoopR, kVee,        9, 3}, {kClimb,  kPair,      26, 2},
            {kDive,   kThrone,    42, 1},
        }},
    },

    // Chapter 3, The Blockade: lines and walls across the lanes, and convoys on level passes.
    {   // 3-1. Patrols, row upon row.
        .normal = {{
            {kLeft,   kHigh,       6, 3}, {kRight,  kMiddle,     6, 3}, {kLeft,   kLow,        3, 4},
            {kRight,  kHigh,       7, 3}, {kLeft,   kMiddle,    60, 5}, {kRight,  kLow,        4, 4},
            {kLeft,   kHigh,       9, 2}, {kRight,  kMiddle,     2, 6}, {kLeft,   kArch,       5, 4},
            {kRight,  kArch,       8, 4}, {kLeft,   kLow,       61, 5}, {kRight,  kHigh,      13, 2},
            {kLeft,   kMiddle,     7, 4}, {kRight,  kLow,        1, 7}, {kLeft,   kHigh,       6, 5},
            {kRight,  kMiddle,    66, 3}, {kLeft,   kLow,        5, 6}, {kRight,  kHigh,       8, 5},
            {kLeft,   kMiddle,    13, 3}, {kRight,  kLow,        6, 6}, {kLeft,   kHigh,       9, 4},
        }},
    },
    {   // 3-2. The supply line: walls from three ships wide to six.
        .closing = {{
            {kDrop,   kLine3,      6, 3}, {kDrop,   kLine4,      2, 4}, {kDrop,   kLine5,     60, 5},
            {kSwoopL, kLine3,     10, 3}, {kSwoopR, kLine4,      7, 4}, {kDive,   kPair,      14, 2},
            {kDrop,   kWall,       3, 6}, {kClimb,  kLine3,     12, 3}, {kSwoopL, kLine5,      8, 5},
            {kSwoopR, kLine4,     11, 4}, {kDive,   kPair,      21, 2}, {kDrop,   kWall,      62, 6},
            {kClimb,  kLine3,     14, 3}, {kSwoopL, kLine5,     10, 5}, {kSwoopR, kWall,       7, 6},
            {kDive,   kLine3,     22, 3}, {kDrop,   kWall,      11, 6},
        }},
    },
    {   // 3-3. Jammers: a wall falls, a convoy runs through the gap.
        .normal = {{
            {kRight,  kHigh,       6, 4}, {kLeft,   kMiddle,     8, 4}, {kRight,  kLow,       61, 5},
            {kLeft,   kHigh,       7, 5}, {kRight,  kMiddle,     9, 2}, {kLeft,   kLow,        4, 5},
            {kRight,  kHighFall,   6, 5}, {kLeft,   kHighRise,   8, 5}, {kRight,  kHigh,      13, 2},
            {kLeft,   kMiddle,     2, 7}, {kRight,  kLow,        7, 5}, {kLeft,   kHigh,      66, 3},
            {kRight,  kDip,       63, 4}, {kLeft,   kMiddle,     5, 6}, {kRight,  kHigh,       8, 6},
            {kLeft,   kLow,        9, 4},
        }},
        .closing = {{
            {kDrop,   kLine4,      8, 4}, {kDive,   kLine3,     14, 3}, {kSwoopL, kLine5,     64, 5},
            {kClimb,  kPair,      15, 2}, {kSwoopR, kLine4,     12, 4}, {kDrop,   kSquare,    21, 3},
            {kDive,   kWall,       7, 6}, {kClimb,  kLine5,     14, 5}, {kDrop,   kLine3,     23, 3},
        }},
    },
    {   // 3-4. The Warden's three rings of guards.
        .normal = {{
            {kLeft,   kHigh,       7, 4}, {kRight,  kHigh,       7, 4}, {kLeft,   kMiddle,     6, 5},
            {kRight,  kMiddle,     6, 5}, {kLeft,   kLow,        9, 2}, {kRight,  kLow,        8, 5},
            {kLeft,   kArch,      63, 4}, {kRight,  kMiddle,    13, 2}, {kLeft,   kHigh,      61, 6},
            {kRight,  kLow,       66, 3}, {kRight,  kMiddle,     7, 7},
        }},
        .closing = {{
            {kDrop,   kLine3,      8, 3}, {kDrop,   kLine4,      6, 4}, {kDrop,   kLine5,      7, 5},
            {kClimb,  kThrone,    21, 1}, {kSwoopL, kLine3,     14, 3}, {kSwoopR, kLine4,     10, 4},
            {kDive,   kWall,      64, 6}, {kClimb,  kPair,      22, 2}, {kDrop,   kLine3,     16, 3},
            {kSwoopL, kLine4,     12, 4}, {kSwoopR, kLine5,     11, 5}, {kDive,   kThrone,    28, 1},
            {kDrop,   kWall,       8, 6}, {kClimb,  kLine4,     14, 4}, {kSwoopL, kPair,      24, 2},
            {kDive,   kLine3,     21, 3}, {kClimb,  kThrone,    48, 1},
        }},
    },

    // Chapter 4, Ghost Signal: purple ships that rise out of the deep, and every wave has its echo.
    {   // 4-1. Each pass returns as its own mirror image.
        .normal = {{
            {kLeft,   kHighFall,   6, 3}, {kRight,  kHighRise,   6, 3}, {kLeft,   kFall,       7, 3},
            {kRight,  kRise,       7, 3}, {kLeft,   kDip,        8, 4}, {kRight,  kDip,        8, 4},
            {kLeft,   kSteepFall,  6, 4}, {kRight,  kSteepRise,  6, 4}, {kLeft,   kMiddle,    13, 1},
            {kRight,  kMiddle,    13, 1}, {kLeft,   kHighRise,  63, 4}, {kRight,  kHighFall,  63, 4},
            {kLeft,   kRise,       7, 5}, {kRight,  kFall,       7, 5}, {kLeft,   kArch,       8, 5},
            {kRight,  kArch,       8, 5}, {kLeft,   kHigh,      67, 2}, {kRight,  kHigh,      67, 2},
            {kLeft,   kSteepFall,  7, 6}, {kRight,  kSteepRise,  7, 6}, {kLeft,   kMiddle,    13, 3},
            {kRight,  kMiddle,    13, 3},
        }},
    },
    {   // 4-2. Each formation comes twice: first small, then in earnest.
        .closing = {{
            {kClimb,  kPair,       7, 2}, {kClimb,  kPair,      14, 2}, {kClimb,  kVee,        6, 3},
            {kClimb,  kVee,       13, 3}, {kSwoopL, kStairs,     8, 3}, {kSwoopR, kStairs,    16, 3},
            {kClimb,  kDiamond,   64, 4}, {kClimb,  kDiamond,   14, 4}, {kDive,   kThrone,    65, 1},
            {kDive,   kThrone,    29, 1}, {kSwoopL, kCup,        7, 4}, {kSwoopR, kCup,       15, 4},
            {kClimb,  kCross,      6, 5}, {kClimb,  kCross,     14, 5}, {kDrop,   kRing,       8, 6},
            {kDrop,   kRing,      12, 6}, {kClimb,  kPeak,      65, 4}, {kClimb,  kPeak,      24, 3},
            {kClimb,  kPair,      30, 2},
        }},
    },
    {   // 4-3. Echoes in both streams, then the planets.
        .normal = {{
            {kRight,  kHighRise,   7, 4}, {kLeft,   kHighFall,   7, 4}, {kRight,  kDip,        6, 5},
            {kLeft,   kDip,        6, 5}, {kRight,  kSteepRise,  8, 4}, {kLeft,   kSteepFall,  8, 4},
            {kRight,  kHigh,      13, 2}, {kLeft,   kHigh,      13, 2}, {kRight,  kRise,      63, 5},
            {kLeft,   kFall,      63, 5}, {kRight,  kMiddle,    67, 3},
        }},
        .closing = {{
            {kClimb,  kVee,        8, 3}, {kClimb,  kVee,       14, 3}, {kSwoopL, kSquare,    16, 2},
            {kSwoopR, kSquare,    21, 2}, {kClimb,  kDiamond,   65, 4}, {kClimb,  kDiamond,   13, 4},
            {kDive,   kThrone,    29, 1}, {kClimb,  kSpear,     64, 5}, {kClimb,  kPair,      30, 2},
        }},
    },
    {   // 4-4. The relay ship's pickets.
        .normal = {{
            {kLeft,   kRise,       6, 3}, {kRight,  kFall,       6, 3}, {kLeft,   kSteepFall,  7, 4},
            {kRight,  kSteepRise,  7, 4}, {kLeft,   kMiddle,     8, 5}, {kRight,  kMiddle,     8, 5},
            {kLeft,   kHighRise,  13, 2}, {kRight,  kHighFall,  13, 2}, {kLeft,   kDip,       63, 5},
            {kRight,  kDip,       63, 5}, {kRight,  kHigh,      67, 3},
        }},
        .closing = {{
            {kClimb,  kPair,       8, 2}, {kClimb,  kCup,        7, 4}, {kSwoopL, kPeak,      64, 3},
            {kSwoopR, kPeak,      14, 3}, {kClimb,  kThrone,    15, 1}, {kClimb,  kPair,      15, 2},
            {kDrop,   kCross,      6, 5}, {kDive,   kThrone,    30, 1}, {kSwoopL, kTee,       65, 4},
            {kSwoopR, kTee,       16, 4}, {kClimb,  kRing,       7, 6}, {kDive,   kSquare,    67, 2},
            {kClimb,  kVee,       13, 3}, {kClimb,  kPair,      29, 2}, {kClimb,  kThrone,    54, 1},
        }},
    },

    // Chapter 5, Wreck Reef: lone hulks of every colour, and the scavengers that swarm through the dips around them.
    {   // 5-1. One hulk at a time, with its scavengers.
        .normal = {{
            {kLeft,   kDip,        0, 5}, {kRight,  kDip,        1, 5}, {kLeft,   kFall,      60, 6},
            {kRight,  kRise,       2, 6}, {kLeft,   kLow,        9, 2}, {kRight,  kDip,        3, 6},
            {kLeft,   kRise,       4, 5}, {kRight,  kFall,      61, 6}, {kLeft,   kDip,       66, 2},
            {kRight,  kLow,        5, 7}, {kLeft,   kDip,        9, 4},
        }},
        .closing = {{
            {kDrop,   kThrone,    21, 1}, {kSwoopL, kStairs,    17, 3}, {kDrop,   kWideVee,   26, 1},
            {kSwoopR, kCross,      4, 5}, {kDive,   kPeak,      28, 1}, {kClimb,  kSquare,    18, 2},
            {kDrop,   kRing,      62, 6}, {kSwoopL, kStairs,    22, 3}, {kDive,   kSquare,    27, 2},
        }},
    },
    {   // 5-2. The salvage yard: scraps, then what was built from them.
        .closing = {{
            {kSwoopL, kStairs,     2, 3}, {kSwoopR, kSquare,     5, 4}, {kDrop,   kThrone,    23, 1},
            {kClimb,  kCross,     60, 5}, {kDive,   kPair,      17, 2}, {kSwoopL, kBowl,       8, 5},
            {kDrop,   kWideVee,   26, 1}, {kSwoopR, kRing,       1, 6}, {kClimb,  kStairs,    18, 3},
            {kDive,   kDiamond,   62, 5}, {kDrop,   kPeak,      28, 1}, {kSwoopL, kTowers,     4, 6},
            {kSwoopR, kSquare,    20, 2}, {kClimb,  kThrone,    31, 1}, {kDive,   kRing,      64, 6},
            {kDrop,   kPyramid,   17, 4}, {kSwoopL, kSquare,    24, 2}, {kDive,   kThrone,    33, 1},
        }},
    },
    {   // 5-3. The recorder: long files that wind through the wrecks.
        .normal = {{
            {kRight,  kDip,        1, 4}, {kLeft,   kFall,       2, 5}, {kRight,  kRise,      60, 5},
            {kLeft,   kDip,        3, 5}, {kRight,  kLow,        4, 5}, {kLeft,   kRise,       0, 6},
            {kRight,  kFall,       5, 5}, {kLeft,   kMiddle,     9, 2}, {kRight,  kDip,       61, 6},
            {kLeft,   kHighFall,   2, 7}, {kRight,  kHighRise,   6, 5}, {kLeft,   kLow,       66, 2},
            {kRight,  kSteepRise, 60, 6}, {kLeft,   kSteepFall,  1, 7}, {kRight,  kDip,        7, 5},
            {kLeft,   kFall,       8, 5}, {kRight,  kHigh,      13, 3}, {kLeft,   kDip,        4, 7},
            {kRight,  kRise,      63, 5}, {kLeft,   kArch,       5, 6}, {kRight,  kLow,        9, 3},
            {kLeft,   kHighRise,   6, 6}, {kRight,  kHighFall,   8, 6}, {kLeft,   kDip,       67, 3},
            {kRight,  kDip,        7, 7}, {kLeft,   kMiddle,    66, 4},
        }},
    },
    {   // 5-4. The Scavenger and its brood.
        .normal = {{
            {kRight,  kDip,        2, 5}, {kLeft,   kDip,       60, 5}, {kRight,  kFall,       4, 5},
            {kLeft,   kRise,       5, 5}, {kRight,  kLow,       66, 2}, {kLeft,   kSteepFall,  1, 7},
            {kRight,  kSteepRise,  0, 7}, {kLeft,   kDip,        9, 3}, {kRight,  kHighFall,  61, 6},
            {kLeft,   kFall,       8, 6}, {kRight,  kDip,       13, 3},
        }},
        .closing = {{
            {kDrop,   kStairs,     5, 3}, {kDive,   kThrone,    22, 1}, {kSwoopL, kCross,      2, 5},
            {kClimb,  kPair,      18, 2}, {kSwoopR, kRing,      60, 6}, {kDrop,   kPeak,      27, 1},
            {kClimb,  kBowl,       4, 5}, {kSwoopL, kSquare,    19, 2}, {kDive,   kWideVee,   26, 1},
            {kSwoopR, kTowers,    62, 6}, {kDrop,   kVee,       20, 3}, {kClimb,  kThrone,    32, 1},
            {kSwoopL, kRing,       8, 6}, {kDive,   kSquare,    23, 2}, {kDrop,   kThrone,    34, 1},
            {kDive,   kThrone,    38, 1},
        }},
    },

    // Chapter 6, Glass Storm: rings and stars of fire, and shards that fall on the steep diagonals.
    {   // 6-1. The storm's edge.
        .normal = {{
            {kLeft,   kSteepFall,  2, 4}, {kRight,  kSteepRise,  2, 4}, {kLeft,   kHighFall,   5, 5},
            {kRight,  kHighRise,   7, 4}, {kLeft,   kSteepFall, 60, 6}, {kRight,  kSteepRise,  8, 5},
            {kLeft,   kFall,      13, 2}, {kRight,  kSteepRise,  4, 6}, {kLeft,   kSteepFall,  7, 5},
            {kRight,  kRise,      63, 5}, {kLeft,   kSteepFall,  9, 3},
        }},
        .closing = {{
            {kDive,   kThrone,    17, 1}, {kSwoopL, kDiamond,    5, 4}, {kClimb,  kPair,      12, 2},
            {kSwoopR, kCross,      7, 5}, {kDive,   kPair,      17, 2}, {kDrop,   kThrone,    29, 1},
            {kClimb,  kDiamond,   18, 4}, {kSwoopL, kSquare,    15, 3}, {kDive,   kPair,      29, 2},
        }},
    },
    {   // 6-2. Squalls, each heavier than the one before.
        .closing = {{
            {kDrop,   kDiamond,    2, 4}, {kDive,   kThrone,    15, 1}, {kSwoopL, kCross,      5, 5},
            {kClimb,  kPair,      17, 2}, {kSwoopR, kStairs,     7, 3}, {kDive,   kVee,       12, 3},
            {kDrop,   kRing,      60, 6}, {kClimb,  kThrone,    29, 1}, {kSwoopL, kDiamond,   64, 4},
            {kSwoopR, kSquare,    20, 2}, {kDive,   kCross,     62, 6}, {kDrop,   kPeak,      17, 3},
            {kClimb,  kWideVee,   23, 1}, {kSwoopL, kRing,      65, 6}, {kSwoopR, kPair,      15, 2},
            {kDive,   kDiamond,   18, 4}, {kDrop,   kLine5,      8, 5}, {kClimb,  kPair,      23, 2},
            {kDive,   kThrone,    35, 1},
        }},
    },
    {   // 6-3. Hail: pass after steep pass, the last ones from below.
        .normal = {{
            {kLeft,   kSteepFall,  0, 4}, {kRight,  kSteepRise,  1, 4}, {kLeft,   kHighFall,   2, 5},
            {kRight,  kHighRise,   3, 5}, {kLeft,   kSteepFall,  5, 5}, {kRight,  kSteepRise, 60, 6},
            {kLeft,   kFall,       4, 5}, {kRight,  kRise,       6, 5}, {kLeft,   kSteepFall,  9, 2},
            {kRight,  kSteepRise,  7, 5}, {kLeft,   kHighFall,  61, 6}, {kRight,  kHighRise,   8, 5},
            {kLeft,   kSteepFall, 63, 4}, {kRight,  kSteepRise, 66, 3}, {kLeft,   kSteepRise,  1, 4},
            {kRight,  kSteepFall,  0, 4}, {kLeft,   kHighFall,   7, 6}, {kRight,  kHighRise,  13, 3},
            {kLeft,   kSteepFall,  8, 6}, {kRight,  kSteepRise,  5, 7}, {kLeft,   kSteepRise,  2, 5},
            {kRight,  kSteepFall, 60, 5}, {kLeft,   kSteepFall, 67, 3}, {kRight,  kSteepRise, 63, 6},
            {kLeft,   kSteepFall,  6, 7}, {kRight,  kSteepRise, 13, 4},
        }},
    },
    {   // 6-4. The hunter in the eye.
        .normal = {{
            {kRight,  kSteepRise,  5, 5}, {kLeft,   kSteepFall,  5, 5}, {kRight,  kHighRise,   8, 5},
            {kLeft,   kHighFall,  13, 2}, {kRight,  kSteepRise, 63, 5}, {kLeft,   kSteepRise, 60, 4},
            {kRight,  kSteepFall,  2, 4}, {kLeft,   kSteepFall, 66, 3}, {kRight,  kRise,       7, 6},
            {kLeft,   kSteepFall,  6, 6}, {kRight,  kSteepRise, 67, 3},
        }},
        .closing = {{
            {kDive,   kDiamond,    7, 4}, {kClimb,  kThrone,    17, 1}, {kSwoopL, kCross,      2, 5},
            {kSwoopR, kPair,      12, 2}, {kDrop,   kRing,       5, 6}, {kDive,   kThrone,    29, 1},
            {kClimb,  kVee,       64, 3}, {kSwoopL, kSquare,    15, 2}, {kSwoopR, kCross,     65, 5},
            {kDrop,   kPair,      17, 2}, {kDive,   kRing,      62, 6}, {kClimb,  kPeak,      30, 1},
            {kSwoopL, kVee,       18, 3}, {kSwoopR, kDiamond,   20, 4}, {kDive,   kPair,      29, 2},
            {kClimb,  kThrone,    44, 1},
        }},
    },

    // Chapter 7, Zero Station: guard posts in pairs and squares, with sentries on their rounds along the top.
    {   // 7-1. The outer gate.
        .normal = {{
            {kLeft,   kHigh,       3, 4}, {kRight,  kArch,       6, 4}, {kLeft,   kMiddle,    61, 5},
            {kRight,  kHigh,       9, 2}, {kLeft,   kArch,       7, 5}, {kRight,  kLow,        4, 5},
            {kLeft,   kHigh,      66, 2}, {kRight,  kMiddle,    63, 5}, {kLeft,   kHighFall,   8, 5},
            {kRight,  kHighRise,   6, 6}, {kRight,  kHigh,      13, 3},
        }},
        .closing = {{
            {kDrop,   kPair,      19, 2}, {kDrop,   kSquare,     8, 4}, {kDive,   kPair,      21, 2},
            {kSwoopL, kLine4,     10, 4}, {kClimb,  kSquare,    26, 2}, {kSwoopR, kTowers,     7, 6},
            {kDrop,   kTee,       16, 4}, {kDive,   kPair,      25, 2}, {kClimb,  kPair,      28, 2},
        }},
    },
    {   // 7-2. The docking ring.
        .normal = {{
            {kRight,  kArch,       5, 5}, {kLeft,   kHigh,       8, 4}, {kRight,  kMiddle,    66, 2},
            {kLeft,   kArch,      61, 6}, {kRight,  kHigh,       7, 5}, {kLeft,   kLow,        9, 3},
            {kRight,  kHighFall,  63, 4}, {kLeft,   kHighRise,   4, 6}, {kRight,  kArch,      13, 2},
            {kLeft,   kMiddle,     6, 6}, {kRight,  kLow,       67, 3},
        }},
        .closing = {{
            {kClimb,  kCup,       66, 4}, {kDrop,   kTowers,    64, 6}, {kSwoopL, kPair,      24, 2},
            {kSwoopR, kSquare,    18, 2}, {kDive,   kRing,       6, 6}, {kDrop,   kThrone,    31, 1},
            {kClimb,  kSquare,    12, 4}, {kSwoopL, kLine3,     22, 3}, {kDive,   kPair,      27, 2},
        }},
    },
    {   // 7-3. The core: posts that cover each other.
        .normal = {{
            {kLeft,   kArch,       6, 5}, {kRight,  kHigh,      63, 4}, {kLeft,   kMiddle,    13, 2},
            {kRight,  kLow,       61, 6}, {kLeft,   kHigh,       7, 6}, {kRight,  kArch,       8, 6},
            {kLeft,   kDip,       66, 3}, {kRight,  kMiddle,     3, 7}, {kLeft,   kArch,      67, 2},
            {kRight,  kSteepRise,  5, 6}, {kLeft,   kHigh,      63, 7},
        }},
        .closing = {{
            {kDive,   kTowers,    65, 6}, {kDrop,   kPair,      20, 2}, {kClimb,  kSquare,    21, 2},
            {kSwoopR, kPyramid,   19, 4}, {kDrop,   kPair,      26, 2}, {kSwoopL, kWall,      64, 6},
            {kDive,   kThrone,    33, 1}, {kClimb,  kSquare,    67, 4}, {kDrop,   kPair,      32, 2},
        }},
    },
    {   // 7-4. The station's keeper.
        .normal = {{
            {kRight,  kHigh,       8, 5}, {kLeft,   kHigh,       8, 5}, {kRight,  kArch,       9, 3},
            {kLeft,   kMiddle,    63, 5}, {kRight,  kLow,        6, 6}, {kLeft,   kArch,      13, 3},
            {kRight,  kHighRise,  61, 6}, {kLeft,   kHighFall,   7, 6}, {kRight,  kMiddle,    66, 3},
            {kLeft,   kLow,        4, 7}, {kRight,  kHigh,      67, 4},
        }},
        .closing = {{
            {kDrop,   kSquare,    65, 4}, {kDive,   kPair,      22, 2}, {kSwoopL, kLine4,     16, 4},
            {kClimb,  kThrone,    34, 1}, {kSwoopR, kTowers,     8, 6}, {kDrop,   kPair,      28, 2},
            {kDive,   kCup,       20, 4}, {kSwoopL, kSquare,    24, 2}, {kClimb,  kPair,      31, 2},
            {kDive,   kThrone,    50, 1},
        }},
    },

    // Chapter 8, Home Fires: red raiders that dive in swarms.
    {   // 8-1. The raid begins.
        .normal = {{
            {kLeft,   kHighFall,   0, 6}, {kRight,  kHighRise,   1, 6}, {kLeft,   kSteepFall,  2, 5},
            {kRight,  kSteepRise, 60, 6}, {kLeft,   kMiddle,     0, 7}, {kRight,  kRise,       2, 6},
            {kLeft,   kFall,      60, 7}, {kRight,  kHigh,       9, 2}, {kLeft,   kSteepFall,  1, 7},
            {kRight,  kSteepRise,  2, 7}, {kRight,  kMiddle,    66, 3},
        }},
        .closing = {{
            {kDive,   kSpear,      2, 5}, {kDive,   kVee,       17, 3}, {kSwoopL, kBowl,      60, 5},
            {kDive,   kThrone,    23, 1}, {kSwoopR, kWall,       1, 6}, {kDive,   kPair,      19, 2},
            {kDrop,   kSpear,     62, 5}, {kDive,   kTee,       18, 4}, {kDive,   kVee,       21, 3},
        }},
    },
    {   // 8-2. Over the cities.
        .normal = {{
            {kRight,  kSteepRise,  1, 6}, {kLeft,   kSteepFall,  0, 6}, {kRight,  kHigh,      60, 7},
            {kLeft,   kHighRise,   2, 6}, {kRight,  kHighFall,   6, 5}, {kLeft,   kMiddle,     9, 2},
            {kRight,  kDip,       60, 7}, {kLeft,   kHighFall,  63, 5}, {kRight,  kSteepRise,  0, 7},
            {kLeft,   kLow,        2, 7}, {kRight,  kHighRise,  13, 3},
        }},
        .closing = {{
            {kDive,   kWall,       0, 6}, {kSwoopL, kPair,      18, 2}, {kDive,   kSpear,     60, 6},
            {kSwoopR, kSquare,    22, 2}, {kDive,   kRing,       2, 6}, {kDrop,   kWideVee,   20, 3},
            {kDive,   kThrone,    32, 1}, {kClimb,  kLine5,      7, 5}, {kDive,   kLine3,     24, 3},
        }},
    },
    {   // 8-3. The second wave, from every side.
        .normal = {{
            {kLeft,   kSteepFall, 60, 6}, {kRight,  kHighRise,   2, 7}, {kLeft,   kSteepRise,  0, 5},
            {kRight,  kSteepFall,  1, 5}, {kLeft,   kHigh,      66, 2}, {kRight,  kSteepRise,  8, 6},
            {kLeft,   kFall,       2, 7}, {kRight,  kLow,       60, 7}, {kLeft,   kHighFall,  13, 2},
            {kRight,  kMiddle,    63, 6}, {kLeft,   kSteepFall,  9, 4},
        }},
        .closing = {{
            {kDive,   kLine5,      1, 5}, {kSwoopR, kVee,       19, 3}, {kDive,   kPair,      23, 2},
            {kSwoopL, kRing,      60, 6}, {kDive,   kCup,       17, 4}, {kClimb,  kPeak,      33, 1},
            {kDive,   kWall,       2, 6}, {kDrop,   kSquare,    20, 2}, {kDive,   kSquare,    21, 4},
        }},
    },
    {   // 8-4. The raid's leader.
        .normal = {{
            {kRight,  kHighRise,   0, 7}, {kLeft,   kHighFall,   1, 7}, {kRight,  kSteepRise,  2, 6},
            {kLeft,   kSteepFall, 60, 7}, {kRight,  kMiddle,    13, 2}, {kLeft,   kDip,        2, 7},
            {kRight,  kSteepFall, 60, 5}, {kLeft,   kSteepRise,  1, 5}, {kRight,  kHigh,      63, 6},
            {kLeft,   kMiddle,    67, 3}, {kRight,  kSteepRise,  7, 7},
        }},
        .closing = {{
            {kDive,   kBowl,       2, 5}, {kDive,   kPair,      20, 2}, {kSwoopL, kWall,      60, 6},
            {kSwoopR, kPair,      22, 2}, {kDive,   kPeak,      18, 3}, {kClimb,  kThrone,    34, 1},
            {kDive,   kRing,       1, 6}, {kDrop,   kLine4,     17, 4}, {kDive,   kVee,       23, 3},
            {kDive,   kThrone,    56, 1},
        }},
    },

    // Chapter 9, The Threshold: pincers that close from the left and the right in turn.
    {   // 9-1. The jaws open.
        .normal = {{
            {kLeft,   kMiddle,     3, 4}, {kRight,  kMiddle,     3, 4}, {kLeft,   kFall,       2, 5},
            {kRight,  kRise,       2, 5}, {kLeft,   kLow,       60, 6}, {kRight,  kLow,       60, 6},
            {kLeft,   kHighFall,   6, 4}, {kRight,  kHighRise,   6, 4}, {kLeft,   kHigh,       5, 6},
            {kRight,  kHigh,       5, 6}, {kRight,  kDip,        9, 3},
        }},
        .closing = {{
            {kSwoopL, kCup,        5, 4}, {kSwoopR, kCup,        8, 4}, {kSwoopL, kPair,      16, 2},
            {kSwoopR, kPair,      19, 2}, {kSwoopL, kStairs,    11, 3}, {kSwoopR, kTowers,    64, 6},
            {kSwoopL, kSquare,    25, 2}, {kSwoopR, kWideVee,   14, 3}, {kDive,   kPair,      26, 2},
        }},
    },
    {   // 9-2. The narrows.
        .normal = {{
            {kRight,  kLow,        1, 6}, {kLeft,   kLow,        0, 6}, {kRight,  kHighFall,   4, 5},
            {kLeft,   kHighRise,   4, 5}, {kRight,  kSteepRise, 61, 5}, {kLeft,   kSteepFall, 61, 5},
            {kRight,  kMiddle,    66, 2}, {kLeft,   kMiddle,    66, 2}, {kRight,  kFall,       7, 5},
            {kLeft,   kRise,       7, 5}, {kLeft,   kHigh,      13, 3},
        }},
        .closing = {{
            {kSwoopR, kLine4,      4, 4}, {kSwoopL, kTowers,    62, 6}, {kSwoopR, kPair,      18, 2},
            {kSwoopL, kWideVee,   12, 3}, {kSwoopR, kThrone,    28, 1}, {kSwoopL, kBowl,      65, 5},
            {kSwoopR, kSquare,    24, 2}, {kSwoopL, kCup,       16, 4}, {kClimb,  kPair,      27, 2},
        }},
    },
    {   // 9-3. The jaws close.
        .normal = {{
            {kLeft,   kRise,      60, 6}, {kRight,  kFall,      60, 6}, {kLeft,   kSteepFall,  8, 5},
            {kRight,  kSteepRise,  8, 5}, {kLeft,   kSteepRise,  2, 5}, {kRight,  kSteepFall,  2, 5},
            {kLeft,   kDip,       63, 5}, {kRight,  kDip,       63, 5}, {kLeft,   kMiddle,    13, 2},
            {kRight,  kMiddle,    13, 2}, {kRight,  kLow,       67, 3},
        }},
        .closing = {{
            {kSwoopL, kTowers,     7, 6}, {kSwoopR, kWideVee,   17, 3}, {kSwoopL, kPair,      21, 2},
            {kSwoopR, kLine4,     64, 5}, {kSwoopL, kPeak,      31, 1}, {kSwoopR, kCup,       66, 4},
            {kSwoopL, kCross,     65, 5}, {kSwoopR, kSquare,    20, 2}, {kDive,   kPair,      30, 2},
        }},
    },
    {   // 9-4. The gatekeeper.
        .normal = {{
            {kRight,  kHigh,       6, 5}, {kLeft,   kHigh,       6, 5}, {kRight,  kRise,       5, 6},
            {kLeft,   kFall,       5, 6}, {kRight,  kSteepFall,  0, 6}, {kLeft,   kSteepRise,  0, 6},
            {kRight,  kHighRise,   9, 3}, {kLeft,   kHighFall,   9, 3}, {kRight,  kLow,        8, 6},
            {kLeft,   kLow,        8, 6}, {kRight,  kMiddle,    67, 3},
        }},
        .closing = {{
            {kSwoopR, kBowl,       6, 5}, {kSwoopL, kPair,      20, 2}, {kSwoopR, kTowers,     5, 6},
            {kSwoopL, kSquare,    22, 2}, {kSwoopR, kVee,       19, 3}, {kSwoopL, kThrone,    35, 1},
            {kSwoopR, kWall,      65, 6}, {kSwoopL, kTee,       14, 4}, {kDrop,   kPair,      28, 2},
            {kClimb,  kThrone,    40, 1},
        }},
    },

    // Chapter 10, Hollow Sky: inside the Rend there is no "ahead". Files climb from behind, and formations close in
    // rings.
    {   // 10-1. Through the tear.
        .normal = {{
            {kLeft,   kSteepRise,  0, 4}, {kRight,  kSteepFall,  1, 4}, {kLeft,   kRise,       2, 5},
            {kRight,  kFall,      60, 5}, {kLeft,   kHighRise,   3, 5}, {kRight,  kHighFall,   4, 5},
            {kLeft,   kSteepRise, 60, 5}, {kRight,  kSteepFall,  2, 5}, {kLeft,   kDip,        6, 5},
            {kRight,  kArch,      61, 6}, {kRight,  kSteepFall,  9, 2},
        }},
        .closing = {{
            {kClimb,  kDiamond,    2, 4}, {kClimb,  kRing,       1, 6}, {kClimb,  kPair,      14, 2},
            {kDrop,   kCross,      5, 5}, {kClimb,  kThrone,    25, 1}, {kSwoopL, kRing,      60, 6},
            {kClimb,  kVee,       12, 3}, {kSwoopR, kDiamond,    8, 4}, {kClimb,  kPeak,      29, 1},
            {kDrop,   kRing,      62, 6}, {kClimb,  kPair,      24, 2},
        }},
    },
    {   // 10-2. Lost bearings.
        .normal = {{
            {kRight,  kSteepFall, 60, 5}, {kLeft,   kHighRise,   1, 6}, {kRight,  kFall,       5, 5},
            {kLeft,   kSteepRise,  2, 5}, {kRight,  kDip,        0, 7}, {kLeft,   kRise,      61, 5},
            {kRight,  kSteepFall,  3, 5}, {kLeft,   kArch,       7, 5}, {kRight,  kHighFall,  66, 2},
            {kLeft,   kSteepRise,  4, 6}, {kLeft,   kDip,        8, 6},
        }},
        .closing = {{
            {kClimb,  kCross,     60, 5}, {kClimb,  kPair,      16, 2}, {kSwoopR, kRing,       4, 6},
            {kClimb,  kWideVee,   27, 1}, {kSwoopL, kDiamond,   11, 4}, {kDrop,   kRing,       7, 6},
            {kClimb,  kSquare,    17, 2}, {kDive,   kPyramid,   64, 5}, {kClimb,  kPair,      23, 2},
        }},
    },
    {   // 10-3. The ring tightens.
        .normal = {{
            {kLeft,   kSteepRise,  1, 6}, {kRight,  kSteepFall,  0, 6}, {kLeft,   kDip,       60, 7},
            {kRight,  kHighFall,   6, 5}, {kLeft,   kSteepRise,  5, 5}, {kRight,  kSteepFall, 61, 5},
            {kLeft,   kHighRise,  13, 2}, {kRight,  kFall,       2, 7}, {kLeft,   kSteepRise,  7, 5},
            {kRight,  kSteepFall,  8, 5}, {kRight,  kArch,      63, 6},
        }},
        .closing = {{
            {kClimb,  kRing,       2, 6}, {kDrop,   kDiamond,   65, 4}, {kClimb,  kThrone,    30, 1},
            {kSwoopL, kCross,      8, 5}, {kClimb,  kPeak,      18, 3}, {kSwoopR, kRing,      64, 6},
            {kClimb,  kPair,      22, 2}, {kDrop,   kDiamond,   15, 3}, {kClimb,  kThrone,    33, 1},
        }},
    },
    {   // 10-4. What waits in the hollow.
        .normal = {{
            {kRight,  kFall,       1, 6}, {kLeft,   kRise,      60, 6}, {kRight,  kSteepFall,  2, 6},
            {kLeft,   kSteepRise,  3, 5}, {kRight,  kDip,        9, 2}, {kLeft,   kHighRise,   8, 5},
            {kRight,  kSteepFall,  5, 6}, {kLeft,   kSteepRise,  6, 5}, {kRight,  kHighFall,  63, 5},
            {kLeft,   kArch,       0, 7}, {kRight,  kSteepFall, 66, 3},
        }},
        .closing = {{
            {kClimb,  kDiamond,    7, 4}, {kSwoopL, kRing,       5, 6}, {kClimb,  kPair,      19, 2},
            {kDrop,   kThrone,    26, 1}, {kSwoopR, kCross,     65, 5}, {kClimb,  kDiamond,   10, 4},
            {kDive,   kRing,       8, 6}, {kClimb,  kSquare,    21, 2}, {kClimb,  kThrone,    34, 1},
            {kClimb,  kThrone,    46, 1},
        }},
    },

    // Chapter 11, The Loom: threads that cross and recross, over stairs and crosses.
    {   // 11-1. Warp: level threads.
        .normal = {{
            {kLeft,   kHigh,       0, 5}, {kRight,  kLow,        1, 5}, {kLeft,   kMiddle,     2, 5},
            {kRight,  kHigh,      60, 6}, {kLeft,   kLow,        0, 6}, {kRight,  kMiddle,     2, 6},
            {kLeft,   kHigh,       3, 5}, {kRight,  kLow,       60, 7}, {kLeft,   kMiddle,    61, 5},
            {kRight,  kHigh,       4, 6}, {kRight,  kMiddle,     9, 2},
        }},
        .closing = {{
            {kSwoopL, kStairs,     3, 3}, {kSwoopR, kCross,      2, 5}, {kDrop,   kStairs,    11, 3},
            {kSwoopL, kSquare,    14, 2}, {kSwoopR, kLine5,     60, 5}, {kDive,   kThrone,    24, 1},
            {kSwoopL, kStairs,    12, 3}, {kSwoopR, kCross,      7, 5}, {kDrop,   kSquare,    25, 2},
        }},
    },
    {   // 11-2. Weft: slanting threads.
        .normal = {{
            {kLeft,   kHighFall,   1, 6}, {kRight,  kHighFall,   0, 6}, {kLeft,   kHighRise,  60, 6},
            {kRight,  kHighRise,   2, 6}, {kLeft,   kFall,       5, 5}, {kRight,  kFall,       4, 5},
            {kLeft,   kRise,       2, 7}, {kRight,  kRise,      60, 7}, {kLeft,   kSteepFall,  6, 5},
            {kRight,  kSteepFall,  3, 5}, {kRight,  kSteepRise, 66, 2},
        }},
        .closing = {{
            {kSwoopR, kCross,     60, 5}, {kSwoopL, kStairs,     8, 3}, {kDrop,   kSquare,    18, 2},
            {kSwoopR, kLine4,      5, 4}, {kClimb,  kThrone,    27, 1}, {kSwoopL, kCross,     64, 5},
            {kSwoopR, kStairs,    10, 3}, {kDive,   kBowl,       6, 5}, {kSwoopL, kSquare,    23, 2},
        }},
    },
    {   // 11-3. The whole cloth.
        .normal = {{
            {kRight,  kSteepRise,  0, 7}, {kLeft,   kMiddle,    60, 7}, {kRight,  kRise,       1, 7},
            {kLeft,   kSteepFall,  2, 7}, {kRight,  kHigh,       5, 6}, {kLeft,   kSteepRise, 60, 6},
            {kRight,  kDip,        7, 5}, {kLeft,   kHighFall,   8, 5}, {kRight,  kSteepFall, 61, 5},
            {kLeft,   kLow,       63, 5}, {kRight,  kHighRise,  13, 2},
        }},
        .closing = {{
            {kSwoopL, kLine5,      2, 5}, {kSwoopR, kStairs,    16, 3}, {kDrop,   kCross,     65, 5},
            {kSwoopL, kThrone,    29, 1}, {kSwoopR, kWall,      62, 6}, {kDive,   kSquare,    19, 2},
            {kSwoopL, kStairs,    17, 3}, {kDrop,   kTowers,     8, 6}, {kSwoopR, kThrone,    32, 1},
        }},
    },
    {   // 11-4. The Spindle, which drives the Loom.
        .normal = {{
            {kLeft,   kSteepFall, 60, 7}, {kRight,  kSteepFall,  2, 6}, {kLeft,   kSteepRise,  1, 6},
            {kRight,  kSteepRise,  0, 7}, {kLeft,   kArch,       6, 5}, {kRight,  kDip,        4, 6},
            {kLeft,   kHighRise,   7, 5}, {kRight,  kHighRise,   8, 5}, {kLeft,   kMiddle,    67, 2},
            {kRight,  kLow,       61, 6}, {kLeft,   kHigh,      63, 6},
        }},
        .closing = {{
            {kSwoopR, kStairs,    65, 3}, {kSwoopL, kCross,      4, 5}, {kDive,   kSquare,    20, 2},
            {kDrop,   kWall,       7, 6}, {kClimb,  kPeak,      28, 1}, {kSwoopR, kStairs,    13, 3},
            {kSwoopL, kRing,      64, 6}, {kDrop,   kPair,      22, 2}, {kDive,   kThrone,    31, 1},
            {kDive,   kThrone,    52, 1},
        }},
    },

    // Chapter 12, Skyrend: the green dreadnoughts, and everything that came before.
    {   // 12-1. The old enemies return, chapter by chapter.
        .normal = {{
            {kLeft,   kHigh,       0, 6}, {kRight,  kHighRise,   3, 5}, {kLeft,   kMiddle,    60, 7},
            {kRight,  kDip,        6, 5}, {kLeft,   kFall,       1, 7}, {kRight,  kSteepRise,  2, 7},
            {kLeft,   kArch,      61, 5}, {kRight,  kMiddle,     7, 5}, {kLeft,   kSteepRise, 60, 6},
            {kRight,  kRise,       8, 5}, {kRight,  kHigh,      66, 2},
        }},
        .closing = {{
            {kDrop,   kLine3,      2, 3}, {kDive,   kSpear,      5, 5}, {kDrop,   kWall,      60, 6},
            {kClimb,  kVee,       14, 3}, {kSwoopL, kThrone,    26, 1}, {kDive,   kPair,      17, 2},
            {kDrop,   kSquare,    66, 3}, {kSwoopR, kRing,       8, 6}, {kClimb,  kThrone,    33, 1},
        }},
    },
    {   // 12-2. The dreadnoughts' screen.
        .normal = {{
            {kRight,  kSteepRise, 60, 7}, {kLeft,   kSteepFall,  2, 7}, {kRight,  kLow,        4, 6},
            {kLeft,   kDip,        5, 6}, {kRight,  kSteepFall,  1, 6}, {kLeft,   kHighRise,   6, 5},
            {kRight,  kHigh,       9, 2}, {kLeft,   kHighFall,  63, 5}, {kRight,  kFall,       7, 6},
            {kLeft,   kLow,        0, 7}, {kRight,  kSteepRise, 13, 2},
        }},
        .closing = {{
            {kDive,   kBowl,      62, 5}, {kSwoopL, kPair,      19, 2}, {kClimb,  kThrone,    33, 1},
            {kSwoopR, kTowers,    64, 6}, {kDrop,   kWideVee,   16, 3}, {kDive,   kRing,      65, 6},
            {kSwoopL, kSquare,    18, 2}, {kSwoopR, kLine5,      7, 5}, {kClimb,  kThrone,    34, 1},
        }},
    },
    {   // 12-3. The last line.
        .normal = {{
            {kLeft,   kSteepFall,  1, 7}, {kRight,  kSteepRise,  5, 6}, {kLeft,   kSteepRise,  2, 6},
            {kRight,  kSteepFall, 60, 6}, {kLeft,   kMiddle,     8, 6}, {kRight,  kArch,      63, 5},
            {kLeft,   kRise,      61, 6}, {kRight,  kHighFall,   6, 6}, {kLeft,   kDip,       13, 2},
            {kRight,  kLow,        7, 6}, {kLeft,   kHigh,      67, 3},
        }},
        .closing = {{
            {kSwoopL, kWall,       2, 6}, {kDive,   kThrone,    34, 1}, {kSwoopR, kSpear,     65, 5},
            {kClimb,  kVee,       20, 3}, {kDrop,   kRing,       7, 6}, {kDive,   kPeak,      31, 1},
            {kSwoopL, kCup,       64, 4}, {kSwoopR, kPair,      24, 2}, {kDive,   kThrone,    35, 1},
        }},
    },
    {   // 12-4. Three dreadnoughts, and the heart of the Rend.
        .normal = {{
            {kRight,  kHighRise,   2, 7}, {kLeft,   kHighFall,  60, 7}, {kRight,  kSteepFall,  0, 7},
            {kLeft,   kSteepRise,  1, 7}, {kRight,  kDip,        8, 6}, {kLeft,   kSteepFall,  7, 6},
            {kRight,  kMiddle,    66, 3}, {kLeft,   kArch,       6, 6}, {kRight,  kSteepRise, 63, 6},
            {kLeft,   kLow,        5, 7}, {kRight,  kHigh,      67, 3},
        }},
        .closing = {{
            {kDive,   kSpear,      8, 5}, {kClimb,  kThrone,    33, 1}, {kSwoopL, kRing,      62, 6},
            {kSwoopR, kPair,      20, 2}, {kClimb,  kThrone,    34, 1}, {kDrop,   kWall,      65, 6},
            {kDive,   kWideVee,   17, 3}, {kSwoopL, kCross,     64, 5}, {kClimb,  kThrone,    35, 1},
            {kDive,   kThrone,    58, 1},
        }},
    },
};
// clang-format on

constexpr WaveTable tableOf(Waves Stage::*kind) {
    // The empty braces are needed. The loops below write only the rows that hold a wave, so the
    // rest keep what they are given here, and a constexpr table may not contain values that were
    // never set. The parameter kind is a pointer to a data member of Stage, which lets the same
    // loops build both tables: &Stage::normal picks one list of each stage, &Stage::closing the
    // other.
    WaveTable table{};
    // Stages are numbered from 0 through all chapters, four to a chapter, so stage c-s has the
    // number (c - 1) * 4 + (s - 1). That makes 1-1 number 0, 4-2 number 3 * 4 + 1 = 13 and 12-4
    // number 11 * 4 + 3 = 47. The number is nothing but the position in kStages: a stage inserted
    // or moved there shifts the rows of all stages behind it in both tables, and the number used
    // in relabelled has to follow.
    for (int stage = 0; stage < kStageCount; ++stage) {
        // The loop goes over the full width of the stage and doesn't stop at the first empty row,
        // so each stage occupies the same number of rows however few waves it has. That fixed
        // width is what lets a reader find a stage by multiplication alone. The index starts again
        // at 0 for each stage.
        for (int index = 0; index < kWaveRowsPerStage; ++index) {
            // The four names are bound by position and not by name, so they must stay in the order
            // in which Wave declares its fields; two fields swapped there would still compile, as
            // all of them are int, and would quietly swap two columns of the table. The
            // parentheses around the member access are needed too, because the subscript binds
            // more tightly than the .* operator and would otherwise be applied to kind.
            const auto [entry, route, enemyId, count] = (kStages[stage].*kind)[index];
            // Row index of a stage goes to stage * kWaveRowsPerStage + index, in both tables. The
            // third closing wave of 4-2, {kClimb, kVee, 6, 3}, lands at 13 * kWaveRowsPerStage + 2
            // and becomes {2, 1, 3, 6, 3}: its position, then kClimb as 1, kVee as 3, the enemy
            // and the count. A skipped row isn't closed up and gets no index. The number of filled
            // rows per stage has to agree with g_arrSceneInfo: for 1-4 that is 11 normal and 16
            // closing waves. Nothing in this function compares the two.
            if (count > 0) table[stage * kWaveRowsPerStage + index] = {index, entry, route, enemyId, count};
        }
    }
    // The table goes out by value, which costs nothing while the game runs: both calls below
    // initialise constexpr variables, so the compiler has to work out the whole result. It also
    // means that a subscript outside an array, in kStages or in the table, stops the build instead
    // of reading or writing stray memory.
    return table;
}

// The index is only a label. Stage 4-2 labels its first closing waves out of the order in which they are played.
constexpr WaveTable relabelled(WaveTable table) {
    // The 13 is stage 4-2 by the numbering in tableOf, three chapters of four stages and one more,
    // so this is the first closing row of that stage. It is a bare number, tied to the order of
    // kStages by nothing else. The table came in by value, so the change is made to this
    // function's own copy.
    int row = 13 * kWaveRowsPerStage;
    // Rows 0 to 4 of the stage get the labels 0, 2, 3, 4 and 1. The second wave, the pair of id
    // 14, is labelled 2; the two kVee waves get 3 and 4; and the fifth wave, kStairs with id 8,
    // gets 1. Only the index field changes, so ships, entries and order of play stay as they were.
    // The five labels are the old ones rearranged, so none is missing or used twice, and rows 5 to
    // 18 keep their own. The stage must have at least five closing waves, or a label would be
    // written into an empty row.
    for (const int index : {0, 2, 3, 4, 1}) table[row++].index = index;
    // After the loop row has moved on by five, to the sixth closing wave of 4-2, and isn't used
    // again. The rest of the table is returned just as it came in, including the closing waves of
    // the other 47 stages.
    return table;
}

}  // namespace

// Being a constant, the table is ready before any code runs at startup, so the constructors of
// other global objects can already read it. A constexpr variable at namespace scope is private to
// its source file unless an extern declaration of it comes first; without one ahead of this line,
// other files could not link to the table. This one isn't passed through relabelled: 4-2 has no
// normal waves, and in all other stages the index is simply the position.
constexpr WaveTable g_arrNorWaveInfo = tableOf(&Stage::normal);
// The calls have to be nested this way round. tableOf writes an index into each filled row, so it
// would undo any label that was set before it; relabelled then changes five of them. Rows are
// found here by the same sum as in g_arrNorWaveInfo, with the stage's number times
// kWaveRowsPerStage as the start. Code that looks for the next wave has to step through the rows
// by position, because in 4-2 a search for index 1 would find the fifth wave and not the second.
constexpr WaveTable g_arrLastWaveInfo = relabelled(tableOf(&Stage::closing));
