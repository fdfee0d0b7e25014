/*
 * Builds a pack's icon from its skeleton and a caption picture, which is added as a child so that
 * it moves with the icon.
 */
#include "scene/GiftIcon.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

struct Look {
    const char* skeleton;
    const char* caption;
    float captionDrop;
};

constexpr Look kTycoon{"tuhaojinlibao", "ui/thjlb.png", 90};
constexpr Look kSupreme{"zhizunlibao", "ui/djfjlb.png", 60};

}  // namespace

Vec2 getTrueAniNamePos(const Node* skeleton, Vec2 offset) {
    // Takes off the anchor's distance from the middle: with size 200 by 100 and anchor (0, 0), the
    // offset (0, -90) gives (100, -40).
    return offset - skeleton->getContentSize() * (skeleton->getAnchorPoint() - 0.5f);
}

bool GiftIcon::init(Pack pack, Vec2 centre) {
    const Look& look = pack == Pack::Tycoon ? kTycoon : kSupreme;
    skeletons().addFile(fmt::format("animations/{}.xml", look.skeleton));
    Skeleton::init(look.skeleton);
    setName(look.skeleton);
    setUse(Use::Read);
    setSpeedScale(0.25f);
    playIdle();
    ToolsUtil::setAniPosByAp(this, centre, {0.5f, 0.5f});
    addChild(Sprite::create(look.caption), 100)->setPosition(getTrueAniNamePos(this, {0, -look.captionDrop}));
    return true;
}
