// Turns goods balances into plane ownership, levels, the stats that the hub shows, and upgrade prices.
#pragma once

#include <array>
#include <string>

#include "data/Params.h"

inline constexpr int kSkillCount = 6;
inline constexpr int kMaxSkillLevel = 5;
inline constexpr int kMaxPlaneLevel = 19;  // shown as 20

// Indexes _PlaneSkillLv and skillCostInfo.
enum Skill { kSkillBullet, kSkillWingPlane, kSkillBurst, kSkillProtect, kSkillKill, kSkillAttackRange };

using _PlaneSkillLv = std::array<int, kSkillCount>;

// A plane's shown stats at level 0, and what each level adds.
struct PlaneBase {
    int id;
    float attack;
    float secondStat;
    float hp;
    float scoreBonus;
    float goldBonus;
    float attackGrowth;  // of the second stat too
    float hpGrowth;
    float scoreBonusGrowth;
    float goldBonusGrowth;
};

struct _PlaneInfo {
    int id;
    int level;
    int maxLevel;
    float attack;
    float secondStat;
    float hp;
    float scoreBonus;
    float goldBonus;
    _PlaneSkillLv skillLevels;
    PlaneBase base;
};

enum class PayType { Gold = 1, Pack = 2 };

struct _PlaneCostInfo {
    std::string itemId;
    PayType payType;
    float price;  // in gold
};

enum class UpgradeHint { TooDear = -1, Affordable = 0, Complete = 1 };

// The gold price of a skill's next level, by skill and current level.
extern const std::array<std::array<int, kMaxSkillLevel>, kSkillCount> skillCostInfo;

// The model of each plane.
inline constexpr std::array<const char*, kPlaneCount> STR_PLANE_FILE{
    "plane/User_Plane_Red.c3b", "plane/User_Plane_blue.c3b", "plane/User_Plane_Yellow.c3b",
    "plane/User_Plane_purple.c3b"};

class PlaneManager {
public:
    static PlaneManager* getInstance();

    bool checkHaveBuyPlane(int planeId) const;
    int getPlaneLVById(int planeId) const;
    _PlaneSkillLv getPlaneSkillLVById() const;

    int getFight(int planeId) const;
    _PlaneInfo getPlaneInfoById(int planeId) const;
    // The preview of a plane that is not owned, one level above the highest.
    _PlaneInfo getMaxPlaneInfoById(int planeId) const;

    // The price of the level after `level`; a negative level asks for the price of the plane itself (1 to 3).
    _PlaneCostInfo getPlaneCostInfo(int planeId, int level) const;
    UpgradeHint isCanBuySkillUpdata() const;
    UpgradeHint isCanBuyPlaneUpdata() const;
};
