/*
 * Subtracts damage from `hp`; exactly zero already counts as death.
 */
#include "battle/AirCraft.h"

bool AirCraft::hurt(float damage) {
    hp -= damage;
    if (hp > 0) return false;
    die();
    return true;
}
