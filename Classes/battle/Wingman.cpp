/*
 * Gives a wing plane its model and its gun; without a model it still gets the gun, so it can fire
 * unseen.
 */
#include "battle/Wingman.h"

#include "battle/EffectSprite3D.h"
#include "data/ParamManager.h"

bool Wingman::init(int planeId, int index, int layoutId) {
    model = addChild(EffectSprite3D::createFromBaseName(ParamManager::getWingManFileName(planeId)));
    if (model) {
        model->setScale(5.5f);
        model->setPosition({0, -21});
    }
    runner = addChild(WMBulletLauncher::create(layoutId, index));
    return true;
}
