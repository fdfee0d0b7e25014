/*
 * Converts between rotations and directions, moves entities along their own heading and gives 3D
 * models an outline.
 */
#include "battle/GameEntity.h"

#include <cmath>

#include "battle/EffectSprite3D.h"

using namespace engine;

// Sine gives x and cosine y, so 0 is (0, 1) and 90 is (1, 0).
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
    // Rotation grows clockwise, hence the minus. The turn comes first, so the step already follows
    // the new heading.
    setRotation(getRotation() - turn);
    forward(speed);
}

void GameEntity::UseOutlineEffect(Node* model, float width, Color colour) {
    auto* sprite = dynamic_cast<EffectSprite3D*>(model);
    if (!sprite) return;
    Effect3DOutline* outline = nullptr;
    // An outline already on the model is reused, so that repeated calls don't stack effects.
    for (long i = 0; i < sprite->getEffectCount() && !outline; ++i) {
        outline = dynamic_cast<Effect3DOutline*>(sprite->getEffect(i));
    }
    if (!outline) {
        outline = Effect3DOutline::create();
        if (!outline) return;
        sprite->addEffect(outline, 1);
    }
    outline->setOutlineColor(Vec3(colour.r, colour.g, colour.b) / 255.f);
    outline->setOutlineWidth(width);
}
