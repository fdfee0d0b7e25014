/*
 * Shows dialogue in two modes that share one layout of an upper and a lower speaker. An intro
 * moves on by touch, alternating the speakers, and after its last line pushes the battle and
 * removes itself. A talk shows one line in the upper panel and is removed by a timer. In both,
 * slideIn reveals a panel that initLayout had hidden.
 */
#include "scene/Storylayer.h"

#include <fmt/core.h>

#include "battle/LoadingScene.h"
#include "data/Codes.h"
#include "data/UserDataManager.h"
#include "engine/Ui.h"
#include "engine/action/Actions.h"
#include "scene/Popup.h"
#include "scene/Speech.h"
#include "services/GameButton.h"
#include "services/GameUtils.h"
#include "services/ResMgr.h"

using namespace engine;

namespace {

constexpr int kLinesPerStage = 2;
// Lines up to this index are shown as rich text, and later ones in the plain widget.
constexpr int kLastRichLine = 29;

}  // namespace

bool Storylayer::init(int first, int count) {
    // The layer's own listener must be the one that hears the touches.
    dim = popup::addDim(this);
    dim->stopListeningToTouches();
    line = first;
    end = first + count;
    initLayout()->child("hint")->setVisible(true);
    listenToTouches({.ended = [this](const Touch&) { onTouchEnded(); }});
    showStory(first, sideUp);
    return true;
}

bool Storylayer::init(int stageId, int slot, int after, float seconds) {
    sceneId = stageId;
    initLayout();
    slideIn(upper, [seconds](Action in) { return sequence(in, delay(seconds), in.reversed()); });
    // Stage 3, slot 1, before the wave gives the key "talk_3_1_0".
    upper.text->setText(ResMgr::getInstance()->getString(fmt::format("talk_{}_{}_{}", sceneId, slot, after)));
    run(sequence(delay(seconds + 0.3f), call([this] { removeSelf(); })));
    return true;
}

Widget* Storylayer::initLayout() {
    setTag(NodeTag::Story);
    Widget* root = popup::addCentredLayout(this, "PopUI_Story.ExportJson");
    const auto speaker = [root](const char* panelName, const char* textName, float inward) {
        auto* panel = root->child<Widget>(panelName);
        panel->setVisible(false);
        panel->child<ImageView>("bg")->enableNineSlice();
        return Speaker{panel, panel->child("bg")->child<Text>(textName), inward};
    };
    upper = speaker("root_up", "stroy_text", 1);
    lower = speaker("root_down", "story_text", -1);
    return root;
}

std::vector<Rect> Storylayer::getOpaqueArea() const {
    // Inside these margins the box's two panes of glass and the portrait's frame are whole.
    constexpr float kGlassMargin = 10, kFrameMargin = 12;
    const auto inner = [](const Node* node, float margin) {
        const Vec2 from = node->convertToWorldSpace({}), to = node->convertToWorldSpace(node->getContentSize());
        // Taking the minimum and the absolute difference keeps the size positive even if a flip
        // swaps the corners. Corners at x 100 and 300 with a margin of 10 give a start of 110 and
        // a width of 180.
        return Rect{glm::min(from, to) + margin, glm::abs(to - from) - 2 * margin};
    };
    std::vector<Rect> area;
    for (const Speaker* speaker : {&upper, &lower}) {
        if (!speaker->panel->isVisible()) continue;
        area.push_back(inner(speaker->panel->child("bg"), kGlassMargin));
        area.push_back(inner(speaker->panel->child("touxiang"), kFrameMargin));
    }
    return area;
}

void Storylayer::slideIn(const Speaker& speaker, const std::function<Action(Action)>& then) {
    const auto slide = [&](Node* part, float distance, float seconds) {
        const Vec2 way(speaker.inward * distance, 0);
        // Stepping back by the distance it will travel makes the part end where the layout put it.
        part->setPosition(part->getPosition() - way);
        part->run(then(sineOut(moveBy(seconds, way))));
    };
    Node* avatar = speaker.panel->child("touxiang");
    Node* box = speaker.panel->child("bg");
    slide(avatar, avatar->getContentSize().x, 0.2f);
    // A box 400 wide starts 300 away from its place, and arrives 0.1 s after the portrait.
    slide(box, box->getContentSize().x / 2 + 100, 0.3f);
    speaker.panel->setVisible(true);
}

void Storylayer::showStory(int index, bool up) {
    const Speaker& speaker = up ? upper : lower;
    slideIn(speaker, std::identity());
    const std::string key = fmt::format("story_{}", index);
    if (index <= kLastRichLine) {
        showRichSpeech(speaker.text, key, 24, {125, up ? -30 : -40});
    } else {
        speaker.text->setText(ResMgr::getInstance()->getString(key));
    }
}

void Storylayer::onTouchEnded() {
    if (++line < end) {
        sideUp = !sideUp;
        showStory(line, sideUp);
    } else if (line == end) {
        enterGame();
    }
    // enterGame may have removed the layer by now, so this uses none of its members.
    GameUtils::playEffect(kClickSound);
}

void Storylayer::enterGame() {
    sceneId = end / kLinesPerStage - 1;
    LoadingScene::pushBattle(LoadingScene::_curGameType, sceneId,
                             UserDataManager::sharedUserDataManager()->getSelectPlaneId());
    removeSelf();
}
