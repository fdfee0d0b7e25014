/*
 * Sets up a pickup from a table of looks, so a kind's model, size, reach and sinking speed are
 * changed in one row.
 */
#include "battle/ItemBase.h"

#include <array>

#include "engine/action/Actions.h"
#include "engine/model/Model.h"

using namespace engine;

namespace {

// Rows are found by the ItemKind's number, so their order must follow that enum.
struct ItemLook {
    const char* model;
    std::string_view texture;  // none for a model that has its own, and a clip
    float scale;
    float attractRadius;
    float speed;
};

// clang-format off
constexpr std::array<ItemLook, 5> kItems{{
    // model                      texture                scale reach speed
    {"item/zishuijing.obj",       "item/zishuijing.png",     5,  300,  300},
    {"item/lvshuijing.obj",       "item/lvshuijing.png",     5,  300,  300},
    {"item/huolitishengICON.c3b", "",                       12,  120,  200},
    {"item/baozouICON.c3b",       "",                       12,  120,  200},
    {"item/shengminghuifu.c3b",   "",                       12,  120,  200},
}};
// clang-format on

}  // namespace

bool ItemBase::init(ItemKind kind) {
    const ItemLook& look = kItems[static_cast<int>(kind)];
    itemId = kind;
    type = EntityType::Item;
    attractRadius = look.attractRadius;
    itemSpeed = look.speed;
    // If the model can't be made, the pickup still initialises, just without a body.
    if (Model* body = addChild(Model::create(look.model, look.texture))) {
        body->setScale(look.scale);
        // An empty texture selects the model's own clip; the others spin, a full turn every 0.6
        // seconds.
        body->run(forever(look.texture.empty() ? playClip(0, 10) : rotateBy(0.3f, {0, 180, 0})));
    }
    return true;
}

void ItemBase::stopEjection() {
    stopActionByTag(ActionTag::Ejection);
    setVisible(true);
}
