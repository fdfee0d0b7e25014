// The codes that the screens and the battle share.
#pragma once

enum class GameType { Stage = 0, Expedition = 1 };

// Fixed nodes, screens and popups, which are looked up through the running scene.
enum class NodeTag {
    Hud = 100,
    Battlefield = 123,
    DamageFlash = 456,
    HubScene = 500,
    BattleScene = 501,
    StageMapScene = 502,
    Hub = 600,
    Missions = 601,
    Settings = 603,
    SkillUpgrades = 604,
    StageMap = 605,
    CountDown = 606,
    Revive = 606,
    Result = 607,
    Story = 608,
    Tutorial = 610,
};
