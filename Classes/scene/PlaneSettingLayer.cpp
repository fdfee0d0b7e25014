/*
 * Shows the saved sound settings in two check boxes and passes each change straight to GameConfig,
 * so there is nothing to confirm and closing the popup only removes it.
 */
#include "scene/PlaneSettingLayer.h"

#include "data/Codes.h"
#include "data/GameConfig.h"
#include "engine/Ui.h"
#include "scene/Popup.h"
#include "services/GameGUIReader.h"
#include "services/PlatBridge.h"

using namespace engine;

bool PlaneSettingLayer::init() {
    // Without its layout the popup would be a dim with no way out, so it does not open.
    Widget* root = GameGUIReader::tryLoad("PopUI_Setting.ExportJson");
    if (!root) return false;
    setTag(NodeTag::Settings);
    // Comes before the boxes are filled, as they take their state from GameConfig.
    GameConfig::loadGameConfig();
    popup::addDim(this);
    popup::addCentredLayout(this, root);
    root->child<ImageView>("setting_bg")->enableNineSlice();

    auto* music = root->child<CheckBox>("music_check_box");
    // The state is set before the handler is attached, so filling in the box cannot itself switch
    // the music; the effects box below keeps the same order.
    music->setSelected(GameConfig::isMusicOn());
    music->onToggle(this, &PlaneSettingLayer::selectMusicState);
    auto* effects = root->child<CheckBox>("effect_check_box");
    effects->setSelected(GameConfig::isEffectOn());
    effects->onToggle(this, &PlaneSettingLayer::selectEffectState);
    popup::bind(root, "btn_close", this, &PlaneSettingLayer::touchCloseButton);

    auto* version = root->child<Text>("text_version");
    // The layout's own text stays as a prefix and the version is added behind it, so this must run
    // once for each loaded layout.
    version->setText(version->getText() + PlatBridge::getVersionName().get());
    popup::unfold(root);
    return true;
}

void PlaneSettingLayer::selectMusicState(Ref*, CheckBoxEventType type) {
    type == CheckBoxEventType::Selected ? GameConfig::switchMusicOn() : GameConfig::switchMusicOff();
}

void PlaneSettingLayer::selectEffectState(Ref*, CheckBoxEventType type) {
    type == CheckBoxEventType::Selected ? GameConfig::switchEffectOn() : GameConfig::switchEffectOff();
}

void PlaneSettingLayer::touchCloseButton(Ref*, TouchEventType type) {
    if (type == TouchEventType::Ended) removeSelf();
}
