#include "host/desktop/Notices.h"

#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "engine/ui/NineSlice.h"
#include "services/GameGUIReader.h"

using namespace engine;

namespace {

constexpr std::string_view kToastsName = "toasts", kExitDialogName = "exit_dialog";
constexpr std::size_t kMostToasts = 3;
// Above the rows of buttons that the screens keep along their bottom edge.
constexpr Vec2 kToastPlace{320, 128};

Node* makeToast(const std::string& text) {
    Label* label = Label::create(text, 24, TextAlign::Centre);
    if (label->getContentSize().x > 540) label->setWrapWidth(540);
    Node* plate = NineSlice::create("ui/toast.png", label->getContentSize() + Vec2(48, 24));
    plate->addChild(label)->setPosition(plate->getContentSize() / 2.f);
    plate->setName(text);
    plate->setCascading(true);
    plate->setAnchorPoint({0.5f, 0});
    plate->setPosition(kToastPlace);
    return plate;
}

Node& toasts() {
    Node* list = director().overlay().getChildByName(kToastsName);
    if (!list) {
        list = director().overlay().addChild(Node::create(), 1);
        list->setName(kToastsName);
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
    Node* toast = makeToast(text);
    for (Node* earlier : list.getChildren()) earlier->run(sineOut(moveBy(0.15f, {0, toast->getContentSize().y + 6})));
    list.addChild(toast)->setOpacity(0);
    toast->run(fadeAway);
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
