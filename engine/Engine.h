// The engine's core in one include: nodes, layers, sprites, actions and the director.
#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneChange.h"
#include "engine/scene/Sprite.h"
