// Draws its children everywhere but where a stencil node is drawn: a spotlight's hole.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    // The stencil becomes a child that is never seen itself. Any of its pixels that is not fully transparent cuts.
    static ClippingNode* createInverted(Node* stencil) { return make<ClippingNode>(stencil); }
    bool init(Node* stencil);

protected:
    void drawTree(Renderer& renderer, const Mat4& transform) override;

private:
    RefPtr<Node> _stencil;
};

}  // namespace engine
