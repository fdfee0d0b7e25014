// Changes of screen that wait, a few steps at most, until what the next screen shows first is ready to be drawn, so
// that no step decodes a picture. Meanwhile the screen that asked keeps every touch and goes on moving. Each serves
// one way of changing: the hub to the stage map, the map's back button, the pause, and the result.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class Scene;

// Pushes the scene that `make` makes once `ready` holds: the new screen's list of the pictures that it shows first,
// asked for with `textures().prepare`.
void pushSceneOnceReady(Node* screen, std::function<bool()> ready, std::function<Scene*()> make);

// How the running screen looks as it waits to go back.
enum class Waiting {
    Moving,  // it goes on as it was
    Frozen,  // it has stopped, and its last frame is all that it still draws: what that frame does not show makes way
             // first, so that no step holds both its pictures and those of the screen it goes back to
};

// Pops the running scene, or every scene down to the bottom one, once what the screen gone back to showed has been
// read back; `then` runs just after. Nothing is read back before, since most pauses go on.
void popSceneOnceReady(Node* screen, Waiting waiting, std::function<void()> then = {});
void popToRootSceneOnceReady(Node* screen, Waiting waiting);

// The means of the others: calls `change` in the first step in which `ready` holds, or once the steps in
// `tunables::kMostStepsToWaitForPictures` are out, on a slow machine whose step then waits for the rest. Lets go of
// the fingers that are down, as a change of screen does. Asked again while it waits, it does nothing.
void changeSceneOnceReady(Node* screen, std::function<bool()> ready, std::function<void()> change);

}  // namespace engine
