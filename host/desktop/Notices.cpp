#include "host/desktop/Notices.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Placement.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/NineSlice.h"
#include "services/GameGUIReader.h"

using namespace engine;

namespace {

constexpr std::string_view kToastsName = "toasts", kExitDialogName = "exit_dialog";
constexpr std::size_t kMostToasts = 3;
constexpr float kGap = 6;
constexpr int kMoving = 2;
constexpr float kLookAgain = 0.25f;  // seconds

Node* makeToast(const std::string& text) {
    Label* label = Label::create(text, 24, TextAlign::Centre);
    if (label->getContentSize().x > 540) label->setWrapWidth(540);
    Node* plate = NineSlice::create("ui/toast.png", label->getContentSize() + Vec2(48, 24));
    plate->addChild(label)->setPosition(plate->getContentSize() / 2.f);
    plate->setName(text);
    plate->setCascading(true);
    plate->setAnchorPoint({0.5f, 0});
    return plate;
}

Rect worldBox(const Node& node) {
    return transformedBox(node.getWorldTransform(), node.getContentRect());
}

// What the running scene's screens state that the player reads or touches.
std::vector<Rect> inUse() {
    Scene* scene = director().getRunningScene();
    return scene ? boxesInUse(*scene) : std::vector<Rect>{};
}

Vec2 placeFor(Vec2 stackSize) {
    return placeToasts(stackSize, {{0, 0}, visibleSize()}, inUse()).origin;
}

// The newest toast lies at the foot of the stack, the earlier ones above it, all centred on one line. Those that
// show already move there; a new one appears in its place.
void layOut(Node& list, const Node* appearing) {
    const auto& toasts = list.getChildren();
    Vec2 stackSize{0, -kGap};
    for (const RefPtr<Node>& toast : toasts) {
        stackSize.x = std::max(stackSize.x, toast->getContentSize().x);
        stackSize.y += toast->getContentSize().y + kGap;
    }
    Vec2 place = placeFor(stackSize) + Vec2(stackSize.x / 2, 0);
    for (auto toast = toasts.rbegin(); toast != toasts.rend(); ++toast) {
        (*toast)->stopActionByTag(kMoving);
        if (*toast == appearing) {
            (*toast)->setPosition(place);
        } else {
            (*toast)->run(sineOut(moveTo(0.15f, place)).tagged(kMoving));
        }
        place.y += (*toast)->getContentSize().y + kGap;
    }
}

// The screen beneath changes while toasts show: a popup opens, a lesson speaks. The stack moves if it now hides
// anything.
void keepClear(Node& list) {
    if (list.getChildren().empty()) return;
    const std::vector<Rect> boxes = inUse();
    const bool hides = std::ranges::any_of(list.getChildren(), [&boxes](const RefPtr<Node>& toast) {
        return std::ranges::any_of(boxes, [&toast](const Rect& box) { return intersects(worldBox(*toast), box); });
    });
    if (hides) layOut(list, nullptr);
}

Node& toasts() {
    Node* list = director().overlay().getChildByName(kToastsName);
    if (!list) {
        list = director().overlay().addChild(Node::create(), 1);
        list->setName(kToastsName);
        list->every(kLookAgain, [list](float) { keepClear(*list); });
    }
    return *list;
}

}  // namespace

Rect placeToasts(Vec2 stackSize, const Rect& screen, std::span<const Rect> inUse) {
    // Units: from the screen's edges, between places tried, and kept free about what is in use where there is room.
    constexpr float kMargin = 4, kStep = 4, kClearance = 8;
    const float middle = screen.origin.x + (screen.size.x - stackSize.x) / 2;
    std::vector<Rect> places;
    for (float y = screen.origin.y + kMargin; y + stackSize.y <= screen.end().y - kMargin; y += kStep) {
        for (float aside = 0; middle - aside >= screen.origin.x + kMargin; aside += kStep) {
            places.push_back({{middle - aside, y}, stackSize});
            if (aside > 0) places.push_back({{middle + aside, y}, stackSize});
        }
    }
    // A stack taller than the screen, or as wide: from the foot, in the middle.
    if (places.empty()) return {{middle, screen.origin.y + kMargin}, stackSize};
    std::vector<Rect> spaced;
    for (const Rect& box : inUse) spaced.push_back({box.origin - kClearance, box.size + 2 * kClearance});
    const Rect* clear = &places[leastCovering(places, screen, spaced)];
    // Wedged in where it hides nothing but has no room about it, rather than over something.
    const auto hides = [&inUse](const Rect& place) {
        return std::ranges::any_of(inUse, [&place](const Rect& box) { return intersects(place, box); });
    };
    return hides(*clear) ? places[leastCovering(places, screen, inUse)] : *clear;
}

void showToast(const std::string& text) {
    Node& list = toasts();
    const float readingTime = 1.4f + text.size() / 25.f;
    const Action fadeAway = sequence(fadeIn(0.15f), delay(readingTime), fadeOut(0.3f), removeSelf()).tagged(1);
    // A message that is already showing stays longer and is not repeated.
    if (Node* showing = list.getChildByName(text)) {
        showing->stopActionByTag(fadeAway.tag());
        return showing->run(fadeAway);
    }
    if (list.getChildren().size() == kMostToasts) list.getChildren().front()->removeFromParent();
    Node* toast = list.addChild(makeToast(text));
    toast->setOpacity(0);
    toast->run(fadeAway);
    layOut(list, toast);
}

void showExitDialog(std::function<void()> onExit) {
    closeExitDialog();
    Widget* dialog = director().overlay().addChild(GameGUIReader::load("Desktop_Exit.ExportJson"));
    dialog->setName(kExitDialogName);
    dialog->child<Widget>("btn_exit")->onTap(std::move(onExit));
    dialog->child<Widget>("btn_stay")->onTap(closeExitDialog);
}

bool closeExitDialog() {
    Node* dialog = director().overlay().getChildByName(kExitDialogName);
    if (dialog) dialog->removeFromParent();
    return dialog != nullptr;
}
