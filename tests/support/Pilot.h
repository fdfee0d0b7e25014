// Flies a battle as a player would, by one finger: it dodges, aims, collects, and takes the normal revive.
// It looks at the battle and changes nothing in it, nor draws from its random stream.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

class Player;

class Pilot {
public:
    // Sends the touches for the next step.
    void think();
    void letGo();

private:
    // In the fight layer's space, as are all places here but the finger's.
    struct Threat {
        engine::Vec2 place;
        engine::Vec2 velocity;
        float reach;
        float weight;
        bool isBeam = false;  // only its x counts
    };

    void press(engine::Vec2 point);
    void takeRevive();
    void fly(const Player& player);
    void look();
    engine::Vec2 velocityOf(const engine::Node& node);
    engine::Vec2 wish(engine::Vec2 plane) const;
    engine::Vec2 chooseGoal(engine::Vec2 plane) const;
    float dangerOf(engine::Vec2 plane, engine::Vec2 destination) const;

    std::optional<engine::Vec2> _finger;
    int _stepsSincePress = 0;
    int _stepsToNextLook = 0;
    engine::Vec2 _goal{};
    std::optional<engine::Vec2> _movedFrom;
    std::vector<Threat> _threats;
    std::vector<Threat> _targets;
    std::unordered_map<const engine::Node*, engine::Vec2> _seen, _seenBefore;
};
