// Nodes the size of the screen: layers, layers of one colour, and the scenes that the director runs.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Its position is its origin whatever its anchor; it scales and turns about anchor x content size, at first its middle.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, int opacity) { return make<ColorLayer>(color, opacity); }
    bool init(Color color, int opacity);

protected:
    void draw(Renderer& renderer, const Mat4& transform) override;
};

class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    // A scene that hides the screens beneath it wholly, as a full-screen map or a battle does: once it has entered,
    // what only those hold makes way, and comes back as it is popped.
    void coverBeneath() { _coversBeneath = true; }
    bool coversBeneath() const { return _coversBeneath; }

private:
    bool _coversBeneath = false;
};

}  // namespace engine
