// Who the player fights: enemy types, their fire patterns, and the bullets of both sides.
#include <initializer_list>

#include "data/ParamTables.h"

namespace {

// What the enemies of one size class share.
struct EnemyClass {
    // Copied into each row, but no key to the class: medium and large enemies are both 80, so
    // ParamManager::getEnemySize goes by ranges of enemy ids instead.
    int size;
    // A chance is a fraction of 1, and one successful roll yields the row's whole crystalCount. At
    // 0.4 with 8 crystals, a large enemy gives 3.2 on average.
    float crystalChance;
    float greenCrystalChance;
    float firePowerChance;
    float frenzyChance;
    float lifeChance;
};

// clang-format off
//                              size  crystal   green   power  frenzy    life
constexpr EnemyClass kSmall     {  40,    0.6f,  0.12f,  0.03f,  0.08f,  0.01f};
constexpr EnemyClass kMedium    {  80,    0.5f,  0.15f,  0.04f,  0.05f,  0.02f};
// Same size as a medium enemy, but the chance of a life is 0.1 against 0.02.
constexpr EnemyClass kLarge     {  80,    0.4f,  0.18f,  0.02f,  0.01f,   0.1f};
// The crystal chance of 1 makes the 60 crystals of each boss row certain, and the zeros rule out
// the other four drops.
constexpr EnemyClass kBoss      { 220,       1,      0,      0,      0,      0};
// For ids 60 to 65, which sit after the bosses. Fire power comes at 0.1 instead of kSmall's 0.03,
// while green crystals fall from 0.12 to 0.1.
constexpr EnemyClass kRichSmall {  40,    0.7f,   0.1f,   0.1f,  0.05f,  0.01f};
// For ids 66 and 67. getEnemySize names these two one by one, so another medium row at the end of
// the table needs a change there as well, or it counts as Small.
constexpr EnemyClass kRichMedium{  80,    0.6f,   0.1f,  0.05f,  0.05f,  0.02f};
// clang-format on

constexpr char kRedSmall[] = "plane/diji_hong_xiao";
// The rows keep a pointer to the model path, not a copy, so these arrays have to outlive the
// table. As namespace-scope constants they do.
constexpr char kBlueSmall[] = "plane/diji_lan_xiao";
constexpr char kPurpleSmall[] = "plane/diji_zi_xiao";
constexpr char kBlueMedium[] = "plane/diji_lan_zhong";
constexpr char kPurpleMedium[] = "plane/diji_zi_zhong";
constexpr char kRedMedium[] = "plane/diji_hong_zhong";
constexpr char kRedLarge[] = "plane/diji_hong_da";
constexpr char kBlueLarge[] = "plane/diji_lan_da";
constexpr char kPurpleLarge[] = "plane/diji_zi_da";
constexpr char kGreenLarge[] = "plane/diji_lv_da";
// The two ids of a boss share a model: red for 36 to 41, green for 42 to 47, purple for 48 to 59.
constexpr char kRedBoss[] = "plane/diji_hong_BOSS";
constexpr char kGreenBoss[] = "plane/diji_lv_BOSS";
constexpr char kPurpleBoss[] = "plane/diji_zi_BOSS";

// Keeps a fire pattern and its bullet side by side in the table. {2, 13} launches one shot at
// speed 280, slowing by 40, with the 250 damage of bullet row 13.
struct Attack {
    // Index into g_arrLauncherInfo, 0 to 15. Pattern 15 appears only as the last attack of a
    // boss's second phase, with bullet 14.
    int launcherId;
    int bulletId;
};

// Merges the size and odds of a class with the values of one type. The table is constexpr, so this
// runs while compiling, and a thirteenth attack, which would write past the 12 slots, is a compile
// error. The id must equal the row's position, since getEnemyParam uses it as an index, and the
// ranges in getEnemySize count on the present order.
constexpr _EnemyParam enemy(int id, const EnemyClass& kind, const char* model, int crystals, int score, float hp,
                            float cycleRest, float launcherInterval, std::initializer_list<Attack> attacks) {
    // launcherCount and both id arrays are left out here and so start at zero, which the loop
    // below relies on. The named fields have to stay in the order in which _EnemyParam declares
    // them, or this does not compile.
    _EnemyParam row{
        .id = id,
        .crystalCount = crystals,
        .size = kind.size,
        .score = score,
        .hp = hp,
        .crystalChance = kind.crystalChance,
        .greenCrystalChance = kind.greenCrystalChance,
        .firePowerChance = kind.firePowerChance,
        .frenzyChance = kind.frenzyChance,
        .lifeChance = kind.lifeChance,
        .cycleRest = cycleRest,
        .launcherInterval = launcherInterval,
        .model = model,
    };
    // For enemy 20, {{2, 2}, {5, 8}, {4, 4}} becomes launcherIds 2, 5, 4 and bulletIds 2, 8, 4
    // with a launcherCount of 3.
    for (const Attack& attack : attacks) {
        row.launcherIds[row.launcherCount] = attack.launcherId;
        // The count goes up only here, after both arrays have used it as their index. Raising it
        // on the line above would put the bullet one slot beyond its pattern.
        row.bulletIds[row.launcherCount++] = attack.bulletId;
    }
    // Slots past launcherCount stay 0, and 0 is a real launcher and a real bullet, so a reader has
    // to stop at the count.
    return row;
}

}  // namespace

// clang-format off
constexpr std::array<_EnemyParam, 68> g_arrEnemyInfo{
    //     id class        model          gems score     hp  rest timer {fire pattern, bullet}, in order
    enemy( 0, kSmall,      kRedSmall,       1,  100,   500,    3,    0, {{2, 0}}),
    enemy( 1, kSmall,      kRedSmall,       1,  100,   500, 2.5f,    0, {{0, 0}}),
    enemy( 2, kSmall,      kRedSmall,       1,  100,   500,    2,    0, {{1, 0}}),
    enemy( 3, kSmall,      kBlueSmall,      2,  120,   800, 2.5f,    0, {{2, 1}}),
    enemy( 4, kSmall,      kBlueSmall,      2,  120,   800,    2,    0, {{3, 3}}),
    enemy( 5, kSmall,      kBlueSmall,      2,  120,   800,    2,    0, {{1, 1}}),
    enemy( 6, kSmall,      kPurpleSmall,    3,  150,   800,    2,    0, {{2, 4}}),
    enemy( 7, kSmall,      kPurpleSmall,    3,  150,   800,    2,    0, {{1, 6}}),
    enemy( 8, kSmall,      kPurpleSmall,    3,  150,   800,    2,    0, {{7, 4}}),
    enemy( 9, kMedium,     kBlueMedium,     5,  300,  2000,    4,    2, {{2, 6}, {2, 6}}),
    enemy(10, kMedium,     kBlueMedium,     5,  300,  2000,    3,    2, {{2, 1}, {2, 2}}),
    enemy(11, kMedium,     kBlueMedium,     5,  300,  2000,    3,    2, {{1, 0}, {3, 0}}),
    enemy(12, kMedium,     kBlueMedium,     5,  300,  2000,    3,    2, {{0, 4}, {5, 4}}),
    enemy(13, kMedium,     kPurpleMedium,   6,  320,  2500,    2,    2, {{2, 12}, {2, 12}}),
    enemy(14, kMedium,     kPurpleMedium,   6,  320,  2500,    5,    2, {{1, 3}, {7, 3}}),
    enemy(15, kMedium,     kPurpleMedium,   6,  320,  2500,    5,    0, {{14, 0}}),
    enemy(16, kMedium,     kPurpleMedium,   6,  320,  2500,    5,    2, {{3, 5}, {9, 5}}),
    enemy(17, kMedium,     kRedMedium,      7,  350,  3000,    4,    0, {{12, 1}}),
    enemy(18, kMedium,     kRedMedium,      7,  350,  3000,    4,    3, {{8, 6}, {5, 6}}),
    enemy(19, kMedium,     kRedMedium,      7,  350,  3000,    3,    2, {{6, 7}, {6, 7}}),
    enemy(20, kMedium,     kRedMedium,      7,  350,  3000,    3,    2, {{2, 2}, {5, 8}, {4, 4}}),
    enemy(21, kLarge,      kRedLarge,       8,  500,  5000,    4,    3, {{4, 3}, {3, 4}}),
    enemy(22, kLarge,      kRedLarge,       8,  500,  5000,    3, 0.5f, {{1, 0}, {1, 0}, {3, 0}}),
    enemy(23, kLarge,      kRedLarge,       8,  500,  5000,    4,    0, {{11, 2}}),
    enemy(24, kLarge,      kRedLarge,       8,  500,  5000,    6, 1.5f, {{8, 5}, {6, 5}}),
    enemy(25, kLarge,      kBlueLarge,      8,  500,  5000,    3,    1, {{0, 1}, {7, 1}, {0, 1}}),
    enemy(26, kLarge,      kBlueLarge,      8,  520,  8000,    2,    0, {{6, 6}}),
    enemy(27, kLarge,      kBlueLarge,      8,  520,  8000,    3,    1, {{3, 4}, {3, 4}, {9, 8}}),
    enemy(28, kLarge,      kBlueLarge,      8,  520,  8000,    4,    1, {{1, 2}, {5, 5}, {2, 11}}),
    enemy(29, kLarge,      kPurpleLarge,    8,  520,  8000,    4,    0, {{12, 10}}),
    enemy(30, kLarge,      kPurpleLarge,    8,  520,  8000,    4, 1.5f, {{1, 6}, {9, 6}, {10, 6}}),
    enemy(31, kLarge,      kPurpleLarge,    8,  550, 10000,    3,    1, {{6, 9}, {0, 0}}),
    enemy(32, kLarge,      kPurpleLarge,    8,  550, 10000,    3, 0.5f, {{2, 13}, {1, 12}, {8, 7}}),
    enemy(33, kLarge,      kGreenLarge,     8,  550, 10000,    3,    2, {{7, 11}, {11, 6}}),
    enemy(34, kLarge,      kGreenLarge,     8,  550, 10000,    3,    1, {{2, 12}, {10, 10}, {7, 11}}),
    enemy(35, kLarge,      kGreenLarge,     8,  550, 10000,    3,    2, {{7, 8}, {12, 9}, {14, 13}}),
    enemy(36, kBoss,       kRedBoss,       60, 1000, 40000,    1, 1.5f, {{7, 0}, {2, 13}, {6, 2}, {8, 1}}),
    enemy(37, kBoss,       kRedBoss,       60, 1000, 60000, 0.8f, 1.2f, {{10, 2}, {3, 1}, {9, 0}, {12, 9}, {15, 14}}),
    enemy(38, kBoss,       kRedBoss,       60, 1000, 30000,    1, 1.5f, {{8, 0}, {9, 4}, {6, 1}, {10, 3}}),
    enemy(39, kBoss,       kRedBoss,       60, 1000, 30000, 0.8f, 1.2f, {{7, 1}, {6, 2}, {11, 4}, {12, 7}, {15, 14}}),
    enemy(40, kBoss,       kRedBoss,       60, 1000, 40000,    1, 1.5f, {{4, 4}, {11, 5}, {7, 6}, {6, 7}}),
    enemy(41, kBoss,       kRedBoss,       60, 1000, 50000, 0.8f, 1.2f, {{10, 8}, {11, 9}, {12, 10}, {13, 11}, {15, 14}}),
    enemy(42, kBoss,       kGreenBoss,     60, 1000, 50000,    1, 1.5f, {{6, 1}, {4, 2}, {2, 12}, {10, 4}}),
    enemy(43, kBoss,       kGreenBoss,     60, 1000, 80000, 0.8f, 1.2f, {{13, 1}, {11, 4}, {6, 6}, {12, 7}, {15, 14}}),
    enemy(44, kBoss,       kGreenBoss,     60, 1000, 30000, 0.8f, 1.5f, {{5, 0}, {9, 1}, {8, 3}, {10, 2}}),
    enemy(45, kBoss,       kGreenBoss,     60, 1000, 30000, 0.8f, 1.2f, {{8, 5}, {6, 4}, {10, 7}, {13, 8}, {15, 14}}),
    enemy(46, kBoss,       kGreenBoss,     60, 1000, 40000,    1, 1.5f, {{7, 5}, {11, 4}, {8, 5}, {14, 6}}),
    enemy(47, kBoss,       kGreenBoss,     60, 1000, 60000, 0.8f, 1.2f, {{7, 10}, {6, 11}, {11, 6}, {13, 12}, {15, 14}}),
    enemy(48, kBoss,       kPurpleBoss,    60, 1000, 20000,    1, 1.5f, {{1, 13}, {2, 12}, {4, 8}, {10, 4}}),
    enemy(49, kBoss,       kPurpleBoss,    60, 1000, 30000, 0.8f, 1.2f, {{11, 7}, {12, 13}, {13, 11}, {14, 12}, {15, 14}}),
    enemy(50, kBoss,       kPurpleBoss,    60, 1000, 30000,    1, 1.5f, {{2, 0}, {4, 2}, {9, 5}, {13, 4}}),
    enemy(51, kBoss,       kPurpleBoss,    60, 1000, 30000, 0.8f, 1.2f, {{10, 6}, {7, 7}, {6, 8}, {12, 9}, {15, 14}}),
    enemy(52, kBoss,       kPurpleBoss,    60, 1000, 40000,    1, 1.2f, {{12, 6}, {11, 7}, {7, 8}, {10, 9}}),
    enemy(53, kBoss,       kPurpleBoss,    60, 1000, 60000, 0.8f, 1.2f, {{13, 10}, {14, 11}, {8, 12}, {10, 13}, {15, 14}}),
    enemy(54, kBoss,       kPurpleBoss,    60, 1000, 30000,    1, 1.5f, {{3, 5}, {9, 9}, {4, 6}, {5, 9}}),
    enemy(55, kBoss,       kPurpleBoss,    60, 1000, 30000, 0.8f, 1.2f, {{7, 2}, {4, 4}, {5, 9}, {12, 10}, {15, 14}}),
    enemy(56, kBoss,       kPurpleBoss,    60, 1000, 40000, 0.8f, 1.5f, {{14, 2}, {12, 3}, {5, 2}, {13, 4}}),
    enemy(57, kBoss,       kPurpleBoss,    60, 1000, 40000, 0.8f, 1.2f, {{13, 7}, {12, 8}, {7, 9}, {10, 10}, {15, 14}}),
    enemy(58, kBoss,       kPurpleBoss,    60, 1000, 40000, 0.5f,    1, {{11, 9}, {12, 10}, {6, 8}, {13, 10}}),
    enemy(59, kBoss,       kPurpleBoss,    60, 1000, 40000, 0.5f,    1, {{14, 11}, {12, 12}, {13, 11}, {11, 13}, {15, 14}}),
    enemy(60, kRichSmall,  kRedSmall,       3,  100,   500,    3,    0, {{1, 2}}),
    enemy(61, kRichSmall,  kBlueSmall,      3,  120,   800, 2.5f,    0, {{2, 2}}),
    enemy(62, kRichSmall,  kBlueSmall,      3,  120,   800, 2.5f,    0, {{1, 2}}),
    enemy(63, kRichSmall,  kPurpleSmall,    3,  150,   800,    2,    0, {{2, 11}}),
    enemy(64, kRichSmall,  kPurpleSmall,    3,  150,   800,    2,    0, {{7, 5}}),
    enemy(65, kRichSmall,  kPurpleSmall,    3,  150,   800,    2,    0, {{6, 7}}),
    enemy(66, kRichMedium, kBlueMedium,     5,  300,  2000,    4,    2, {{2, 8}, {2, 8}}),
    enemy(67, kRichMedium, kPurpleMedium,   6,  320,  2500,    3,    1, {{2, 13}, {2, 13}}),
};

// A run lasts (shots - 1) * interval from the first launching to the last: pattern 13 needs 27 *
// 0.1 = 2.7 seconds, pattern 0 only 0.2. A negative acceleration slows the bullets, a positive one
// speeds them up. The second pair of braces stands for the array inside std::array and is needed
// because these rows are bare lists.
constexpr std::array<_LauncherInfo, 16> g_arrLauncherInfo{{
    // id shots speed acceleration interval
    {  0,    3,  360,           0,    0.1f},
    {  1,    1,  400,        -100,    0.2f},
    {  2,    1,  280,         -40,    0.3f},
    {  3,    1,  400,           0,    0.3f},
    {  4,    4,  600,        -300,    0.3f},
    {  5,    3,  400,           0,    0.3f},
    {  6,    3,  280,         180,    0.3f},
    {  7,    3,  280,           0,    0.3f},
    {  8,    2,  450,        -200,    0.3f},
    {  9,    3,  600,        -330,    0.3f},
    { 10,    4,  250,         120,    0.3f},
    { 11,    4,  400,        -180,    0.2f},
    { 12,    2,  500,        -240,    0.5f},
    { 13,   28,  200,           0,    0.1f},
    { 14,    6,  400,           0,    0.1f},
    { 15,   23,    0,           0,    0.1f},
}};

// Looked up by position. The kind is a separate value that repeats: rows 14 and 16 are both kind
// 14, with 500 and 100 damage. A player gun's bullet number plus 8 gives its row, so number 8 is
// row 16, and inserting a row would shift every later lookup.
constexpr std::array<_BulletParam, 36> g_arrBulletsParam{{
    //kind damage radius
    {   0,    40,    10},  // 0: the enemies' bullets
    {   1,    60,    10},
    {   2,    80,    10},
    {   3,   100,    10},
    {   4,   120,    10},
    {   5,   150,    10},
    {   6,   160,    10},
    {   7,   180,    10},
    {   8,   190,    10},
    {   9,   200,    10},
    {  10,   210,    10},
    {  11,   220,    10},
    {  12,   240,    10},
    {  13,   250,    10},
    {  14,   500,    10},  // 14 and 15: lasers
    {  15,   500,    10},
    {  14,   100,    10},  // 16: plane 0: two main guns, wing planes, rampage, crystal burst
    {  15,    65,    10},
    {  16,    50,    10},
    {  17,   700,    10},
    {  18,   650,    10},
    {  13,   150,    10},  // 21: plane 1
    {  14,    80,    10},
    {  15,    60,    10},
    {  16,   800,    10},
    {  17,   600,    10},
    {  18,   180,    10},  // 26: plane 2
    {  19,   190,    10},
    {  20,    80,    10},
    {  21,  1000,    10},
    {  22,   800,    10},
    {  23,   220,    10},  // 31: plane 3
    {  24,   150,    10},
    {  25,   180,    10},
    {  26,  1300,    10},
    {  27,   900,    10},
}};
// clang-format on
