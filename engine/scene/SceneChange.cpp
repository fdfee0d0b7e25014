/*
 * Delays a change of scene by laying a waiting node over the screen that asked. That node swallows
 * touches, its name marks the wait as under way, and its timer retries until the pictures are
 * ready or the steps run out. Pushing and popping differ only in the readiness test and the change
 * that they hand to `changeSceneOnceReady`.
 */
#include "engine/scene/SceneChange.h"

#include <limits>

#include "engine/base/Tunables.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr const char* kWaitingName = "leaving";

void popOnceReady(Node* screen, Waiting waiting, bool toRoot, std::function<void()> then) {
    // Tested here as well as in `changeSceneOnceReady`, so that a repeated request does not set
    // textures aside again.
    if (screen->getChildByName(kWaitingName)) return;
    if (waiting == Waiting::Frozen) {
        // And what they took goes back to the system before the pictures of the screen gone back to come.
        textures().setAsideUndrawn();
        director().afterThisStep(giveBackFreeMemory);
    }
    changeSceneOnceReady(
        screen, [toRoot] { return toRoot ? textures().readBackBottom() : textures().readBackBeneath(); },
        [toRoot, then = std::move(then)] {
            toRoot ? director().popToRootScene() : director().popScene();
            if (then) then();
        });
}

}  // namespace

void changeSceneOnceReady(Node* screen, std::function<bool()> ready, std::function<void()> change) {
    if (screen->getChildByName(kWaitingName)) return;
    // The highest z puts it over its siblings, so it gets touches before them.
    Node* waiting = screen->addChild(Node::create(), std::numeric_limits<int>::max());
    waiting->setName(kWaitingName);
    waiting->swallowTouches();
    director().input().cancelTouches();  // a finger already down starts nothing either
    auto tryToChange = [waiting, ready = std::move(ready), change = std::move(change), steps = 0]() mutable {
        // With a limit of 3, two failed tries wait and the third changes the scene regardless. The
        // first try is made at once, within the request itself.
        if (!ready() && ++steps < tunables::kMostStepsToWaitForPictures) return false;
        change();
        // The clean-up also ends the timer, so `change` is not called again.
        waiting->removeFromParent();
        return true;
    };
    if (!tryToChange()) waiting->every(0, [tryToChange = std::move(tryToChange)](float) mutable { tryToChange(); });
}

void pushSceneOnceReady(Node* screen, std::function<bool()> ready, std::function<Scene*()> make) {
    changeSceneOnceReady(screen, std::move(ready), [make = std::move(make)] { director().pushScene(make); });
}

void popSceneOnceReady(Node* screen, Waiting waiting, std::function<void()> then) {
    popOnceReady(screen, waiting, false, std::move(then));
}

void popToRootSceneOnceReady(Node* screen, Waiting waiting) {
    popOnceReady(screen, waiting, true, {});
}

}  // namespace engine
