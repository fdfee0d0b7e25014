/*
 * Gives the renderer two callbacks under one transform: one visits the stencil, the other the
 * remaining children.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ClippingNode::init(Node* stencil) {
    _stencil = addChild(stencil);
    // A null here fails the init, since drawTree dereferences the stencil unchecked.
    return _stencil != nullptr;
}

void ClippingNode::drawTree(Renderer& renderer, const Mat4& transform) {
    const auto drawOtherChildren = [&] {
        for (const RefPtr<Node>& child : getChildren()) {
            if (child != _stencil) child->visit(renderer, transform);
        }
    };
    renderer.drawOutside([&] { _stencil->visit(renderer, transform); }, drawOtherChildren);
}

}  // namespace engine
