// The codes by which the objects of a battle are told apart.
#pragma once

enum class EntityType {
    PlayerBullet = 0,
    Missile = 1,
    SkillMissile = 2,
    EnemyBullet = 3,
    NormalEnemy = 6,
    LastEnemy = 7,
    Item = 9,
    Obstacle = 10,
};

enum class BulletOwner { Player = 4, Enemy = 5 };

enum class ItemKind { PurpleCrystal = 0, GreenCrystal = 1, FirePower = 2, Frenzy = 3, Life = 4 };

enum class ObstacleKind { Planet = 0, Meteor = 1 };

// The moments of a stage at which an obstacle wave can run.
enum PhaseSlot { kNoSlot = -1, kBeforeWaves, kBeforeBoss, kBeforeWin, kPhaseSlotCount };

enum class TextEffectId { Frenzy = 0, Shield = 1, Strike = 2, FireUp = 3, BossWarning = 4, Heal = 5, Milestone = 6 };

enum class ReliveChoice { GiveUp = -1, Revive = 0, SuperRevive = 1 };

enum class SkillButtonId { Both = -1, Kill = 0, Shield = 1 };

enum class ActionTag {
    BossMove = 99,
    Ejection = 101,
    Fall = 101,
    BarrelRoll = 101,
    Clip = 102,
    VipPulse = 110,
    Sway = 133
};

// Posted when the plane dies.
inline constexpr char kReliveNotification[] = "showGameRelive";
