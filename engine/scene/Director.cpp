#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Service.h"
#include "engine/model/ModelCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

constexpr int kFlipTag = 0x7f11;

}  // namespace

Director& director() {
    return service<Director>();
}

void Director::setDesignResolution(Vec2 size) {
    const Vec2 shape = _window ? _window->getOpeningSize() : size;
    _visibleSize = {size.x, std::round(shape.y * size.x / shape.x)};
}

void Director::pushScene(Scene* scene) {
    if (scene) _stack.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene && !_stack.empty()) _stack.pop_back();
    pushScene(scene);
}

void Director::replaceSceneWithFlip(Scene* scene, float seconds) {
    replaceScene(scene);
    _pendingFlipSeconds = seconds;
}

void Director::popScene() {
    if (_stack.size() < 2) return;
    _goingBack = {_stack.back(), false};
    _stack.pop_back();
}

void Director::popToRootScene() {
    if (_stack.size() < 2) return;
    _goingBack = {_stack.back(), true};
    _stack.resize(1);
}

void Director::leaveAllScenes() {
    _stack.clear();
    changeScene();
    if (_overlay) _overlay->exit();
    _overlay = nullptr;
    finishStep();
}

void Director::changeScene() {
    while (isChangePending()) {
        _input.cancelTouches();
        endFlip();
        _outgoing = _running;
        const float flipSeconds = std::exchange(_pendingFlipSeconds, 0);
        const bool flips = flipSeconds > 0 && _outgoing && !_stack.empty();
        if (!flips) endFlip();
        _running = _stack.empty() ? nullptr : _stack.back();
        if (flips) startFlip(flipSeconds);
        if (_running) _running->enter();
    }
}

void Director::startFlip(float seconds) {
    constexpr float kFarScale = 0.5f;
    const float half = seconds / 2;
    const Action quarterTurn = rotateBy(half, {0, 90, 0});
    _outgoing->run(sequence(together(quarterTurn, scaleTo(half, kFarScale)), hide()));
    _running->setVisible(false);
    _running->setScale(kFarScale);
    _running->setRotation3D({0, -90, 0});
    _running->run(sequence(delay(half), show(), sineOut(together(quarterTurn, scaleTo(half, 1)))).tagged(kFlipTag));
}

// Also the plain way for a scene to leave.
void Director::endFlip() {
    const RefPtr<Scene> leaving = std::exchange(_outgoing, nullptr);
    if (!leaving) return;
    leaving->exit();
    if (leaving == _goingBack.from) {
        // What only the screens left held makes way before the one gone back to is drawn again.
        _goingBack.toRoot ? textures().endSets() : textures().endSet();
        _goingBack = {};
        _wentBack = true;
    }
    if (std::find(_stack.begin(), _stack.end(), leaving) == _stack.end()) {
        leaving->cleanUp();
        _sceneLeft = true;
    }
    autorelease(leaving);
    _running->stopActionByTag(kFlipTag);
    _running->setVisible(true);
    _running->setScale(1);
    _running->setRotation3D({});
}

Node& Director::overlay() {
    if (!_overlay) {
        _overlay = Node::create();
        _overlay->enter();
    }
    return *_overlay;
}

std::vector<Node*> Director::listeningRoots() const {
    // Once a touch has asked for another scene, a second one must not ask again.
    if (isInTransition() || isChangePending()) return {};
    std::vector<Node*> roots;
    if (_overlay) roots.push_back(_overlay);
    if (_running) roots.push_back(_running);
    return roots;
}

void Director::step() {
    if (!_loopRunning) return;
    textures().readBackNext();
    changeScene();
    ++_stepCount;
    Agenda::beginStep();
    _input.deliver([this] { return listeningRoots(); });
    Agenda::advanceAll();
    if (isInTransition() && !_running->hasActionWithTag(kFlipTag)) endFlip();
    changeScene();
    finishStep();
    showWhatTheFrameWillDraw();
}

// Walks what the frame will draw, culled as drawing culls, so that what it shows that was set aside is read back
// here rather than as the frame binds it, and so that the cache knows what the screen shows whether a frame is drawn
// or not.
void Director::showWhatTheFrameWillDraw() {
    if (!_window) return;
    Renderer& query = renderer();
    query.beginQuery(_window->getViewport(_visibleSize), _visibleSize);
    visitRoots(query);
    textures().show(query.endQuery());
}

// Once the nodes of the screens that left are gone. A screen that went back to one beneath takes its models with it,
// and the next that needs them reads them again; one that gave way to another may have read them for it, as a battle's
// loading does. The driver lets go of what the step set aside, once however many pictures made way, and only then is
// what they freed, the pixels on their way to the driver among it, given back to the system, once a step however many
// screens left.
void Director::finishStep() {
    drainAutoreleased();
    const bool sceneLeft = std::exchange(_sceneLeft, false);
    if (sceneLeft && std::exchange(_wentBack, false)) models().releaseUnused();
    textures().letDriverFree();
    for (const auto& work : std::exchange(_afterThisStep, {})) work();
    if (sceneLeft) giveBackFreeMemory();
    for (const auto& work : _afterEachStep) work();
}

void Director::stopLoop() {
    _input.cancelTouches();
    finishStep();
    _loopRunning = false;
}

void Director::draw() {
    // What was set aside since the step ended, before this frame takes the driver's places.
    textures().letDriverFree();
    Renderer& out = renderer();
    out.beginFrame(_window->getViewport(_visibleSize), _visibleSize);
    visitRoots(out);
    out.flush();
}

void Director::visitRoots(Renderer& renderer) {
    for (Node* root : {static_cast<Node*>(_outgoing), static_cast<Node*>(_running), _overlay.get()}) {
        if (root) root->visit(renderer, Mat4(1));
    }
}

}  // namespace engine
