// A widget that holds others, anchored at its bottom left corner. With `setTouchEnabled` it shields what lies beneath.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    static Panel* create(Vec2 size = {}) { return make<Panel>(size); }
    Panel();
    bool init(Vec2 size = {});

    void setFill(Color color, int opacity);
    // What is clipped away is neither drawn nor touched.
    void setClipping(bool clipping) { _clipping = clipping; }

protected:
    bool clipsChildren() const override { return _clipping; }
    void drawTree(Renderer& renderer, const Mat4& transform) override;
    void draw(Renderer& renderer, const Mat4& transform) override;
    Widget* cloneSelf() const override { return copyInto(create()); }
    Panel* copyInto(Panel* copy) const;

private:
    Color _fill;
    int _fillOpacity = 0;
    bool _clipping = false;
};

}  // namespace engine
