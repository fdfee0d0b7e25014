// The game's dialogue: the two lines that open a stage, and the one-line talks around a battle's obstacle waves.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Text.h"

class Storylayer : public engine::Layer {
public:
    // An intro, which shows a line a touch and then starts the battle of the stage that those lines belong to.
    static Storylayer* create(engine::Node* /*parent*/, int first, int count) {
        return engine::make<Storylayer>(first, count);
    }
    // A talk, which takes no touches and goes by itself. `after` is 0 before the wave and 1 after it.
    static Storylayer* create(engine::Node* /*parent*/, int sceneId, int slot, int after, float seconds) {
        return engine::make<Storylayer>(sceneId, slot, after, seconds);
    }
    bool init(int first, int count);
    bool init(int stageId, int slot, int after, float seconds);

    int getSceneId() const { return sceneId; }
    void setSceneId(int id) { sceneId = id; }

    // An intro's dim, which lies over all beneath the intro; null in a talk.
    engine::ColorLayer* getDim() const { return dim; }
    // Where the panels shown let nothing through from beneath, in the world.
    std::vector<engine::Rect> getOpaqueArea() const;

    void showStory(int index, bool up);
    void enterGame();
    void removeSelf() { removeFromParent(); }

private:
    struct Speaker {
        engine::Widget* panel = nullptr;
        engine::Text* text = nullptr;
        float inward = 1;  // the sign of x in which it slides in
    };

    engine::Widget* initLayout();
    void onTouchEnded();
    // `then` is given the move that brings a part in, and returns all that the part is to do.
    static void slideIn(const Speaker& speaker, const std::function<engine::Action(engine::Action)>& then);

    Speaker upper, lower;
    engine::ColorLayer* dim = nullptr;
    int sceneId = 0;
    int line = 0;
    int end = 0;  // one past the last line
    bool sideUp = true;
};
