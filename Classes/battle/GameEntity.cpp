#include "battle/GameEntity.h"

#include <cmath>

using namespace engine;

Vec2 directionOf(float rotation) {
    const float angle = glm::radians(rotation);
    return {std::sin(angle), std::cos(angle)};
}

float rotationOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

void GameEntity::forward(float speed) {
    setPosition(getPosition() + directionOf(getRotation()) * speed);
}

void GameEntity::forward(float speed, float turn) {
    setRotation(getRotation() - turn);
    forward(speed);
}
