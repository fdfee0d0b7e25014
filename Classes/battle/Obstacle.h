// A planet, which stops shots, or a meteor, which warns of its lane. Either destroys the plane that it touches.
#pragma once

#include <array>

#include "battle/GameEntity.h"

class Obstacle : public GameEntity {
public:
    static constexpr std::array kPictures{"plane/planet.png", "plane/meteor.png"};  // by kind
    static constexpr float kWarningSeconds = 1.5f;

    // Where obstacles and the enemies of their rows start, above the screen.
    static engine::Vec2 startOfLane(float x);
    // Sends one down a lane of the fight layer, at a speed in units a second.
    static Obstacle* drop(ObstacleKind kind, float x, float speed);

    static Obstacle* create(ObstacleKind kind) { return engine::make<Obstacle>(kind); }
    bool init(ObstacleKind kind);

    ObstacleKind getObstacleId() const { return obstacleId; }
    void setObstacleId(ObstacleKind kind) { obstacleId = kind; }
    // A meteor's warning marks; a planet's are null.
    std::array<engine::Node*, 3> getTips() const { return {tipLine, tipRing, tipItem}; }
    engine::Node* getTipLine() const { return tipLine; }
    void setTipLine(engine::Node* node) { tipLine = node; }
    engine::Node* getTipRing() const { return tipRing; }
    void setTipRing(engine::Node* node) { tipRing = node; }
    engine::Node* getTipItem() const { return tipItem; }
    void setTipItem(engine::Node* node) { tipItem = node; }

private:
    void warn();

    ObstacleKind obstacleId = ObstacleKind::Planet;
    engine::RefPtr<engine::Node> tipLine, tipRing, tipItem;  // they lie beside it on the layer, so they are held here
};
