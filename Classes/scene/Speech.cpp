/*
 * Swaps a box's plain text widget for a rich text, leaving the widget hidden in place to give the
 * next call its box and position.
 */
#include "scene/Speech.h"

#include "engine/text/RichText.h"
#include "services/ResMgr.h"

using namespace engine;

void showRichSpeech(Node* plainText, std::string_view key, int fontSize, Vec2 offset) {
    constexpr std::string_view kName = "rich_text";
    Node* box = plainText->getParent();
    if (!box) return;
    // Found by its fixed name, so texts do not pile up.
    if (Node* earlier = box->getChildByName(kName)) earlier->removeFromParent();
    RichText* speech =
        box->addChild(ResMgr::getInstance()->getRichText(RichText::create(), key, 255, 255, 255, fontSize));
    speech->setName(kName);
    speech->setPosition(plainText->getPosition() + offset);
    speech->setContentSize({300, 81});
    plainText->setVisible(false);
}
