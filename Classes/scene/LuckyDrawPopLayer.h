// Shows what the lucky draw has paid, as copies of the wheel's cells. Any tap closes it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class LuckyDrawPopLayer : public engine::ColorLayer {
public:
    static LuckyDrawPopLayer* create(int cell) { return engine::make<LuckyDrawPopLayer>(cell); }
    static LuckyDrawPopLayer* create(const int* cells, int count) {
        return engine::make<LuckyDrawPopLayer>(cells, count);
    }
    bool init(int cell);
    bool init(const int* cells, int count);

private:
    bool initBackdrop();
    bool initRoot();
    engine::Widget* getItemNodeClone(int cell) const;
    engine::Node* addAt(engine::Node* node, engine::Vec2 offset);  // from the middle of the screen

    engine::RefPtr<engine::Widget> rootWidget;  // never shown: the cells are copied from it
};
