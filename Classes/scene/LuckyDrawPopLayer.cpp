/*
 * Builds the result screen by cloning prize cells out of a second, undisplayed copy of the wheel's
 * layout. Both init overloads call initBackdrop first, since it loads that copy into rootWidget,
 * and then place one clone in the middle or a grid of them through addAt.
 */
#include "scene/LuckyDrawPopLayer.h"

#include "engine/Engine.h"
#include "scene/LuckyDrawLayer.h"
#include "scene/Popup.h"
#include "services/GameGUIReader.h"

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr int kFullRows = 2;  // the row after these is indented by a cell

// From the middle of the screen.
constexpr Vec2 kTitleOffset{0, 220};
constexpr Vec2 kFirstCellOffset{-210, 120};
constexpr Vec2 kCellPitch{130, -130};

}  // namespace

bool LuckyDrawPopLayer::init(int cell) {
    if (!initBackdrop()) return false;
    addAt(getItemNodeClone(cell), {});
    return true;
}

bool LuckyDrawPopLayer::init(const int* cells, int count) {
    if (!initBackdrop()) return false;
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns + (row < kFullRows ? 0 : 1);
        // Ten cells fall into rows of 4, 4 and 2. Cell 8 is row 2, column 0 + 1, so its offset is
        // (-210 + 130, 120 - 260) = (-80, -140), which centres the last pair under the full rows.
        Node* cell = addAt(getItemNodeClone(cells[i]), kFirstCellOffset + Vec2(column, row) * kCellPitch);
        cell->setScale(0);
        // Each cell starts 0.1 s after the one before, so the tenth is full size after 0.9 + 0.3 =
        // 1.2 s.
        cell->run(sequence(delay(0.1f * static_cast<float>(i)), backOut(scaleTo(0.3f, 1))));
    }
    return true;
}

bool LuckyDrawPopLayer::initBackdrop() {
    if (!ColorLayer::init(kBlack, 200) || !initRoot()) return false;
    setUse(Use::HidesBeneath);
    TouchListener listener;
    listener.ended = [this](const Touch&) { removeFromParent(); };
    listenToTouches(std::move(listener));

    addChild(GameGUIReader::load("PopUI_LuckyResult.ExportJson"))->playTimeline("shine");
    addAt(Sprite::create("text_gxnhd.png"), kTitleOffset)->setUse(Use::Read);
    return true;
}

bool LuckyDrawPopLayer::initRoot() {
    rootWidget = GameGUIReader::load(LuckyDrawLayer::kLayout);
    return true;
}

Widget* LuckyDrawPopLayer::getItemNodeClone(int cell) const {
    return LuckyDrawLayer::cellIn(rootWidget, cell)->clone();
}

Node* LuckyDrawPopLayer::addAt(Node* node, Vec2 offset) {
    node->setPosition(popup::screenCentre() + offset);
    return addChild(node, 1);
}
