// The base of every object of a battle: a drawn model, a collision radius and a type.
#pragma once

#include "battle/BattleCodes.h"
#include "engine/scene/Node.h"

class GameEntity : public engine::Node {
public:
    engine::Node* getModel() const { return model; }
    float getRadius() const { return radius; }
    EntityType getType() const { return type; }
    void setType(EntityType value) { type = value; }

    bool touches(engine::Vec2 point, float reach) const { return glm::distance(getPosition(), point) < radius + reach; }
    bool touches(const GameEntity& other) const { return touches(other.getPosition(), other.radius); }

    // Moves along the rotation. The speed is a distance a call; a positive turn is anticlockwise.
    void forward(float speed);
    void forward(float speed, float turn);
    // A hook for showing the collision circle while debugging.
    void drawArea() {}

    // Does nothing unless the model is an EffectSprite3D.
    static void UseOutlineEffect(engine::Node* model, float width, engine::Color colour);

protected:
    engine::Node* model = nullptr;  // a child
    float radius = 0;
    EntityType type = EntityType::PlayerBullet;
};

// The unit vector along a rotation, which is in degrees clockwise from straight up, and the reverse.
engine::Vec2 directionOf(float rotation);
float rotationOf(engine::Vec2 direction);
// Zero stays zero.
inline engine::Vec2 unitVector(engine::Vec2 vector) {
    return vector == engine::Vec2(0) ? vector : glm::normalize(vector);
}
