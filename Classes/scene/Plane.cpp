/*
 * Loads the model, plays its clip after 2 s, and swings it about x and z by a fixed phase step on
 * each update.
 */
#include "scene/Plane.h"

#include <cmath>

#include "data/PlaneManager.h"
#include "engine/action/Actions.h"
#include "engine/model/Model.h"

using namespace engine;

bool Plane::init() {
    model = addChild(Model::create(STR_PLANE_FILE[0]));
    // Without a model the plane still counts as created but gets no updates, so update() never
    // meets a null.
    if (!model) return true;
    model->setScale(25);
    model->run(sequence(delay(2), playClip(0, 2)));
    setRotation3D(baseRotation);
    startUpdates();
    return true;
}

void Plane::update(float) {
    wobblePhase += 0.01f;
    model->setRotation3D({-pXA * std::sin(pXW * wobblePhase), 0, -pZA * std::sin(pZW * wobblePhase)});
}
