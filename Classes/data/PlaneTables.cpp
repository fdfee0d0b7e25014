// What the player fights with: the four planes and their gun layouts.
#include <initializer_list>

#include "data/ParamTables.h"

namespace {

// All four plane rows end with this one array, so a change here reaches every plane at once.
constexpr std::array<float, 2> kSpare{0.03f, 0.03f};

// A gun that is off the plane's axis stands for a mirrored pair, the one on the right first.
struct Gun {
    // Both guns of a mirrored pair get this same number. Two sides with different bullets can't be
    // written as one entry, and a second entry off the axis would be mirrored as well.
    int bulletNumber;
    // Distance from the plane's axis, positive to the right. It also decides the count: 0 mounts
    // one gun, any other value mounts two.
    int x;
    // Shared by both guns of a pair and free to be negative: -18 in layout 8 puts the second pair
    // of wing planes lower than the first, which sits at 22.
    int y;
    // Changes sign with the side, so a pair spreads evenly: 105 sends the right gun's bullet at
    // 105 and the left gun's at -105.
    int velocityX;
    // Slanted guns trade this against the sideways part to keep the total speed. In layout 30,
    // (49, 1399), (146, 1392) and (243, 1379) each come to about 1400, so a new angle needs both
    // numbers changed together.
    int velocityY;
};

// Expands a short gun list into a full launcher row while compiling. The row's arrays must have
// room for each off-axis gun twice: layout 36 lists eight such guns and fills 16 slots, the most
// in the table. Since the table is constexpr, a list too long for the arrays fails to compile. The
// id is only stored, not used as a position, so the rows have to stay listed in id order for id
// and index to agree.
constexpr _PlayerLauncherParam layout(int id, std::initializer_list<Gun> guns) {
    // Only the id is set here. The mounting below relies on gunCount starting at zero.
    _PlayerLauncherParam row{.id = id};
    // The row is captured by reference because each call has to fill it and advance its count. The
    // side is 1 for the gun as written and -1 for its mirror image.
    const auto mount = [&row](const Gun& gun, int side) {
        // Bullet numbers, offsets and velocities are parallel arrays, so one gun must use the same
        // index in all three.
        row.bulletNumbers[row.gunCount] = gun.bulletNumber;
        row.offsets[row.gunCount] = engine::Vec2(side * gun.x, gun.y);
        // The count moves on only in this last write. Advancing it earlier would split one gun's
        // values over two slots.
        row.velocities[row.gunCount++] = engine::Vec2(side * gun.velocityX, gun.velocityY);
    };
    // Layout 2 lists x values 18, 40 and 0, which fill the slots in the order 18, -18, 40, -40, 0
    // and leave gunCount at 5.
    for (const Gun& gun : guns) {
        mount(gun, 1);
        // A gun on the axis would have its mirror image at the same spot and fire twice from
        // there. The test looks at x alone, so a gun at x 0 with a sideways velocity would still
        // get no partner.
        if (gun.x != 0) mount(gun, -1);
    }
    return row;
}

}  // namespace

// clang-format off
constexpr std::array<_PlayerPlaneInfo, kPlaneCount> g_arrPlayerPlaneInfo{{
    // id, layouts by fire level, rampage layout, wing layouts, burst launcher,
    //     intervals of guns, missiles and wing planes, hp, missile damage, attack growth, hp growth
    {0, {0, 1, 2, 3, 4, 5}, 6, {7, 8, 9}, 101,
        0.125f, 2, 0.5f, 1000, 100, 0.03f, 0.05f, kSpare},
    {1, {10, 11, 12, 13, 14, 15}, 16, {17, 18, 19}, 102,
        0.125f, 1.25f, 0.33f, 2000, 250, 0.03f, 0.05f, kSpare},
    {2, {20, 21, 22, 23, 24, 25}, 26, {27, 28, 29}, 103,
        0.15f, 1, 0.25f, 2000, 150, 0.03f, 0.05f, kSpare},
    {3, {30, 31, 32, 33, 34, 35}, 36, {37, 38, 39}, 104,
        0.167f, 0.5f, 0.2f, 3000, 200, 0.03f, 0.05f, kSpare},
}};

// Each gun is {bullet number, x, y, velocity x, velocity y}.
constexpr std::array<_PlayerLauncherParam, 40> g_arrPlayerLauncherParam{
    // Plane 0: fire levels 0 to 5, rampage, then 2, 4 and 6 wing planes.
    layout( 0, {{ 9,  18,  32,    0, 1000}}),
    layout( 1, {{ 9,  18,  19,    0, 1000}, { 9,  40,  32,    0, 1000}}),
    layout( 2, {{ 9,  18,  19,    0, 1000}, { 9,  40,  32,    0, 1000}, { 8,   0,  67,    0, 1000}}),
    layout( 3, {{ 9,  18,  19,    0, 1000}, { 9,  40,  32,    0, 1000}, { 8,  10,  67,    0, 1000}}),
    layout( 4, {{ 8,  18,  19,    0, 1000}, { 8,  40,  32,    0, 1000}, { 9,  10,  67,    0, 1000}}),
    layout( 5, {{ 8,  18,  19,    0, 1000}, { 8,  40,  32,    0, 1000}, { 9,  10,  67,    0, 1000},
                { 8,   0,  67,    0, 1000}}),
    layout( 6, {{ 8,  46,  54,    0, 1600}, { 8,  34,  27,    0, 1600}, { 9,  21,  34,    0, 1600},
                { 8,   0,  67,    0, 1600}, {11,  76,  48,  800, 1386}}),
    layout( 7, {{10, 111,  22,    0,  800}}),
    layout( 8, {{10, 111,  22,    0,  800}, {10,  62, -18,    0,  800}}),
    layout( 9, {{10, 111,  22,    0,  800}, {10,  62, -18,    0,  800}, {10,  86,  62,    0,  800}}),

    // Plane 1: fire levels 0 to 5, rampage, then 2, 4 and 6 wing planes.
    layout(10, {{14,  14,  29,    0, 1000}}),
    layout(11, {{13,  14,  29,    0, 1000}}),
    layout(12, {{13,  14,  29,    0, 1000}, {14,  29,  21,    0, 1000}}),
    layout(13, {{13,  14,  29,    0, 1000}, {13,  29,  21,    0, 1000}}),
    layout(14, {{13,  14,  29,    0, 1000}, {13,  29,  21,    0, 1000}, {14,  48,   6,    0, 1000}}),
    layout(15, {{13,  14,  29,    0, 1000}, {13,  29,  21,    0, 1000}, {13,  48,   6,    0, 1000}}),
    layout(16, {{13,  13,  40,    0, 1600}, {13,  49,  13,    0, 1600}, {13,  59,  20,    0, 1600},
                {16,  24,  31, 1131, 1131}, {16,  36,  23, 1131, 1131}, {16,  44,  10, 1131, 1131}}),
    layout(17, {{15,  83,   0,    0, 1000}}),
    layout(18, {{15,  83,   0,    0, 1000}, {15, 141,   0,    0, 1000}}),
    layout(19, {{15,  83,   0,    0, 1000}, {15, 141,   0,    0, 1000}, {15, 112,  42,    0, 1000}}),

    // Plane 2: fire levels 0 to 5, rampage, then 2, 4 and 6 wing planes.
    layout(20, {{19,  25,  17,  105, 1195}}),
    layout(21, {{19,  25,  17,  105, 1195}, {18,   0,  92,    0, 1200}}),
    layout(22, {{18,  25,  17,  105, 1195}, {18,   0,  92,    0, 1200}}),
    layout(23, {{18,  25,  17,  105, 1195}, {18,   0,  92,    0, 1200}, {19,   3,  91,  105, 1195}}),
    layout(24, {{18,  25,  17,  105, 1195}, {18,   0,  92,    0, 1200}, {18,   3,  91,  105, 1195}}),
    layout(25, {{18,  25,  17,  105, 1195}, {18,   0,  92,    0, 1200}, {18,   3,  91,  105, 1195},
                {19,  28,  16,  208, 1182}}),
    layout(26, {{18,  26,  54,  174, 1992}, {18,   0,  92,    0, 2000}, {18,   3,  91,  174, 1992},
                {19,  28,  53, 1000, 1732}, {21,  77,  35,    0, 2000}}),
    layout(27, {{20, 103,  26,    0, 1200}}),
    layout(28, {{20, 103,  26,    0, 1200}, {20, 138, -14,    0, 1200}}),
    layout(29, {{20, 103,  26,    0, 1200}, {20, 138, -14,    0, 1200}, {20,  68,  69,    0, 1200}}),

    // Plane 3: fire levels 0 to 5, rampage, then 2, 4 and 6 wing planes.
    layout(30, {{24,  18,  29,   49, 1399}, {24,  18,  29,  146, 1392}, {24,  18,  29,  243, 1379}}),
    layout(31, {{23,  18,  29,   49, 1399}, {23,  18,  29,  146, 1392}, {24,  18,  29,  243, 1379}}),
    layout(32, {{23,  18,  29,   49, 1399}, {23,  18,  29,  146, 1392}, {23,  18,  29,  243, 1379}}),
    layout(33, {{24,   2,   0,   49, 1399}, {24,   4,   0,  146, 1392}, {24,   6,   0,  243, 1379},
                {24,   8,   0,  339, 1358}, {24,  10,   0,  433, 1331}}),
    layout(34, {{23,   2,   0,   49, 1399}, {23,   4,   0,  146, 1392}, {24,   6,   0,  243, 1379},
                {24,   8,   0,  339, 1358}, {24,  10,   0,  433, 1331}}),
    layout(35, {{23,   2,   0,   49, 1399}, {23,   4,   0,  146, 1392}, {24,   6,   0,  243, 1379},
                {24,   8,   0,  339, 1358}, {23,  10,   0,  433, 1331}, {23,  11,   0,  524, 1298}}),
    layout(36, {{23,   2,   0,   80, 2299}, {23,   4,   0,  240, 2287}, {24,   6,   0,  399, 2265},
                {24,   8,   0,  556, 2232}, {23,  10,   0,  711, 2187}, {23,  11,   0,  862, 2133},
                {26,  86, -26,  399, 2265}, {26, 100, -34,  595, 2222}}),
    layout(37, {{25, 106,   8,    0, 1400}}),
    layout(38, {{25, 106,   8,    0, 1400}, {25, 152,  56,    0, 1400}}),
    layout(39, {{25, 106,   8,    0, 1400}, {25, 152,  56,    0, 1400}, {25,  58, -40,    0, 1400}}),
};
// clang-format on
