// The popup that lists the three daily missions, and pays the reward of each one that is done, once.
#pragma once

#include <array>
#include <span>

#include "data/DailyCycle.h"
#include "data/UserDataManager.h"
#include "engine/scene/Layer.h"
#include "scene/RewardPanel.h"

class MainLayer;

class PlaneMissionLayer : public engine::Layer {
public:
    // Sizes the arrays below and the span, so a caller with another fixed number of missions does
    // not compile.
    static constexpr int kCount = UserDataManager::kMissionCount;
    using Missions = std::span<const _MyMission, kCount>;

    static PlaneMissionLayer* create(MainLayer* hub, Missions missions) {
        return engine::make<PlaneMissionLayer>(hub, missions);
    }
    bool init(MainLayer* hub, Missions missions);

    void touchMissionOneButton(engine::Ref* sender, engine::TouchEventType type);
    void touchMissionTwoButton(engine::Ref* sender, engine::TouchEventType type);
    void touchMissionThreeButton(engine::Ref* sender, engine::TouchEventType type);
    void touchOKButton(engine::Ref* sender, engine::TouchEventType type);
    void touchCloseButton(engine::Ref* sender, engine::TouchEventType type);
    void removeSelf() { removeFromParent(); }

private:
    void updateInfo();
    // `mission` counts from 0, unlike the number that showMissionReward() takes.
    void claim(int mission);
    // `number` counts the missions from 1.
    void showMissionReward(int number);

    // Null until init() has found the widgets; entry i belongs to mission i, as in doneMarks.
    std::array<engine::Widget*, kCount> missionButtons{};
    std::array<engine::Widget*, kCount> doneMarks{};
    RewardPanel rewardPanel;
    // A copy, so marking a reward as taken here leaves the caller's entries alone.
    std::array<_MyMission, kCount> missionInfo;
    // Used when the reward panel is closed, so the hub must outlive the popup.
    MainLayer* mainLayer = nullptr;
};
