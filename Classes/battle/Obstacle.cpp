/*
 * Makes planets and meteors and sends them down a lane from above the screen; drop ties together
 * the controller, the warning and the fall.
 */
#include "battle/Obstacle.h"

#include "GameControllers.h"
#include "engine/Engine.h"
#include "engine/ui/NineSlice.h"

using namespace engine;

Vec2 Obstacle::startOfLane(float x) {
    return {x, visibleSize().y / 2 + 150};
}

Obstacle* Obstacle::drop(ObstacleKind kind, float x, float speed) {
    Obstacle* obstacle = ObstacleController::showObstacle(EntityType::Obstacle, kind, startOfLane(x));
    const bool warns = kind == ObstacleKind::Meteor;
    if (warns) obstacle->warn();
    // Ten moves of a second each: at speed 300 it falls 3000 units in 10 seconds.
    const Action fall = repeat(moveBy(1, {0, -speed}), 10);
    obstacle->run(sequence(delay(warns ? kWarningSeconds : 0), fall).tagged(ActionTag::Fall));
    return obstacle;
}

bool Obstacle::init(ObstacleKind kind) {
    obstacleId = kind;
    model = addChild(Sprite::create(kPictures[static_cast<int>(kind)]));
    radius = kind == ObstacleKind::Planet ? 55 : 40;
    if (kind == ObstacleKind::Meteor) {
        tipLine = NineSlice::create("meteor_tip_line.png", {22, 1300});
        tipRing = Sprite::create("meteor_tip_ring.png");
        tipItem = Sprite::create("meteor_tip_item.png");
    }
    return true;
}

// Needs the marks that init makes for a meteor alone, and the obstacle already at the head of its
// lane. The line goes out after kWarningSeconds, just as drop's delay ends and the fall begins.
void Obstacle::warn() {
    for (Node* mark : {getTipRing(), getTipItem()}) {
        mark->setPosition({getPosition().x, visibleSize().y / 2});
        mark->setVisible(false);
        mark->run(blink(1, 2));
    }
    tipLine->setPosition({getPosition().x, 0});
    tipLine->run(sequence(show(), delay(kWarningSeconds), hide()));
}
