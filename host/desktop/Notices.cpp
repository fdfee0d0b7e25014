#include "host/desktop/Notices.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/ProgressBar.h"
#include "services/GameGUIReader.h"

using namespace engine;

namespace {

constexpr std::string_view kToastsName = "toasts", kExitDialogName = "exit_dialog";
constexpr std::size_t kMostToasts = 3;
// The stack of toasts starts above the rows of buttons that the screens keep along their bottom edge, in the middle,
// and moves up, and aside, in these steps until it hides nothing in use.
constexpr float kLowest = 128, kStep = 4, kMargin = 4, kGap = 6;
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

bool coversTheScreen(const Node& node) {
    const Rect box = worldBox(node);
    return box.contains({0, 0}) && box.contains(visibleSize());
}

const Picture* pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return &sprite->getPicture();
    if (const auto* image = dynamic_cast<const ImageView*>(&node)) return &image->getPicture();
    return nullptr;
}

bool isPicture(const Node& node) {
    return pictureOf(node) != nullptr;
}

bool isDimming(const Node& node) {
    return dynamic_cast<const ColorLayer*>(&node) && node.getDisplayedOpacity() >= 100 && coversTheScreen(node);
}

// A picture that hides all beneath it; a glow that spreads over the screen lets it through.
bool isBackdrop(const Node& node) {
    const Picture* picture = pictureOf(node);
    return picture && picture->texture && picture->texture->isOpaque() && node.getDisplayedOpacity() == 255 &&
           coversTheScreen(node);
}

bool isControl(const Node& node) {
    return dynamic_cast<const Button*>(&node) || dynamic_cast<const CheckBox*>(&node) ||
           dynamic_cast<const MenuItem*>(&node);
}

bool isReading(const Node& node) {
    return dynamic_cast<const TextSource*>(&node) || dynamic_cast<const LoadingBar*>(&node) ||
           dynamic_cast<const ProgressBar*>(&node);
}

// A text or a bar is read together with the plate that it is written on.
Rect textBox(const Node& node) {
    const Node* plate = node.getParent();
    return plate && isPicture(*plate) && !coversTheScreen(*plate) ? worldBox(*plate) : worldBox(node);
}

// What the player can see and use: texts, bars and controls, and the whole of a popup or lesson laid over a dimming,
// less a glow that it spreads over all the screen.
// What lies under a later dimming or backdrop is out of use, as whatever is over it holds the touches.
std::vector<Rect> inUse() {
    std::vector<Rect> boxes;
    Scene* scene = director().getRunningScene();
    if (!scene) return boxes;
    bool overADimming = false;
    scene->forEachInDrawingOrder([&](Node& node) {
        if (!node.isVisibleInTree() || node.getDisplayedOpacity() == 0) return;
        if (node.getContentSize().x <= 0 || node.getContentSize().y <= 0) return;
        if (isDimming(node) || isBackdrop(node)) {
            boxes.clear();
            overADimming = isDimming(node);
        } else if (isControl(node)) {
            boxes.push_back(worldBox(node));
        } else if (isReading(node)) {
            boxes.push_back(textBox(node));
        } else if (overADimming && isPicture(node) && !coversTheScreen(node)) {
            boxes.push_back(worldBox(node));
        }
    });
    return boxes;
}

// A text, a bar or a control partly hidden is as good as hidden.
std::size_t hiddenCount(const Rect& stack, const std::vector<Rect>& boxes) {
    return std::ranges::count_if(boxes, [&stack](const Rect& box) { return box.overlaps(stack); });
}

// Where the stack's bottom left goes: the lowest place, and the nearest to the middle, that hides nothing in use.
// Where there is none, the one that hides the fewest: over the title of a list rather than over one of its rows,
// over a button rather than over the counts along the top of the hub.
Vec2 placeFor(Vec2 stackSize) {
    const std::vector<Rect> boxes = inUse();
    const Vec2 screen = visibleSize();
    const float middle = (screen.x - stackSize.x) / 2, highest = std::max(kLowest, screen.y - kMargin - stackSize.y);
    Vec2 best{middle, highest};
    std::size_t fewest = boxes.size() + 1;
    for (float y = kLowest; y <= highest && fewest > 0; y += kStep) {
        for (float aside = 0; aside <= middle - kMargin && fewest > 0; aside += kStep) {
            for (const float x : {middle - aside, middle + aside}) {
                const std::size_t hidden = hiddenCount({{x, y}, stackSize}, boxes);
                if (hidden < fewest) best = {x, y}, fewest = hidden;
                if (hidden == 0) break;
            }
        }
    }
    return best;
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
    const bool hides = std::ranges::any_of(
        list.getChildren(), [&boxes](const RefPtr<Node>& toast) { return hiddenCount(worldBox(*toast), boxes) > 0; });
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
