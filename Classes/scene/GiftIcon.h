// The animated icon of a pack, with its caption.
#pragma once

#include "engine/skeleton/Skeleton.h"

// The point of a skeleton's own space that lies at an offset from the middle of its bounds.
engine::Vec2 getTrueAniNamePos(const engine::Node* skeleton, engine::Vec2 offset);

class GiftIcon : public engine::Skeleton {
public:
    enum class Pack { Tycoon, Supreme };

    // It loads what it needs and plays its idle movement. `centre` is in the space of its parent to be.
    static GiftIcon* create(Pack pack, engine::Vec2 centre) { return engine::make<GiftIcon>(pack, centre); }
    bool init(Pack pack, engine::Vec2 centre);

    void playIdle() { play("chaozhi-tubiao"); }
};
