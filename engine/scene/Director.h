// Runs the game: keeps the stack of scenes, advances the running one in fixed steps, and draws it.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Layer.h"

namespace engine {

class Director {
public:
    Window* getWindow() const { return _window.get(); }
    void setWindow(std::unique_ptr<Window> window) { _window = std::move(window); }
    std::unique_ptr<Window> takeWindow() { return std::move(_window); }
    // The width is kept exactly; the height follows the shape that the window was opened with.
    void setDesignResolution(Vec2 size);
    Vec2 getVisibleSize() const { return _visibleSize; }

    // These take effect between steps. The last scene cannot be popped. A scene pushed holds the pictures that it
    // starts a set for; popped, what only it held makes way, and the scene beneath gets back what it showed.
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The old scene shrinks and turns away about the vertical axis, and the new one turns in. Both run meanwhile,
    // the new one as the running scene, and no touch is delivered.
    void replaceSceneWithFlip(Scene* scene, float seconds);
    void popScene();
    void popToRootScene();
    void leaveAllScenes();
    Scene* getRunningScene() const { return _running; }
    // The scenes pushed and not popped, the one to run next among them.
    std::size_t getSceneCount() const { return _stack.size(); }
    bool isInTransition() const { return _outgoing != nullptr; }

    // A node of the host's own that lies over every scene.
    Node& overlay();

    Input& input() { return _input; }

    // One step of 1/60 s: input, actions, updates, timers, scene changes, then the end-of-step work, and last the
    // visibility query, which tells the texture cache what the next frame will show.
    void step();
    std::int64_t getStepCount() const { return _stepCount; }
    void afterEachStep(std::function<void()> work) { _afterEachStep.push_back(std::move(work)); }
    // Once, at the end of this step, after what the step let go of is gone.
    void afterThisStep(std::function<void()> work) { _afterThisStep.push_back(std::move(work)); }
    // While the loop is stopped `step` does nothing.
    void stopLoop();
    void restartLoop() { _loopRunning = true; }
    bool isLoopRunning() const { return _loopRunning; }

    // Draws into the window's back buffer. It changes nothing: what it shows was found in the step.
    void draw();

private:
    bool isChangePending() const { return (_stack.empty() ? nullptr : _stack.back().get()) != _running.get(); }
    void changeScene();
    void startFlip(float seconds);
    void endFlip();
    void finishStep();
    // The scenes that a frame draws, in order: the one leaving in a flip, the running one, and the overlay.
    void visitRoots(Renderer& renderer);
    void showWhatTheFrameWillDraw();
    std::vector<Node*> listeningRoots() const;

    std::unique_ptr<Window> _window;
    Vec2 _visibleSize{640, 960};
    std::vector<RefPtr<Scene>> _stack;
    RefPtr<Scene> _running, _outgoing;
    RefPtr<Node> _overlay;
    float _pendingFlipSeconds = 0;
    Input _input;
    std::vector<std::function<void()>> _afterEachStep, _afterThisStep;
    std::int64_t _stepCount = 0;
    bool _loopRunning = true;
    // The scene that a pop is taking away, and whether to the bottom one: as it leaves, the sets of pictures of the
    // screens that go end, and the one beneath gets back what it showed.
    struct GoingBack {
        const Scene* from = nullptr;
        bool toRoot = false;
    } _goingBack;
    bool _sceneLeft = false, _wentBack = false;  // in this step
};

Director& director();

// The screen in design units. Its origin is (0, 0), at the bottom left.
inline Vec2 visibleSize() {
    return director().getVisibleSize();
}

}  // namespace engine
