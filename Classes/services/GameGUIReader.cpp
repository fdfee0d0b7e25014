/*
 * Reads layouts through a properties reader that turns the class name "Button" into GameButton's
 * and passes other names on, so that the widget factory builds buttons that click.
 */
#include "services/GameGUIReader.h"

#include "engine/ui/Panel.h"
#include "services/GameButton.h"

using namespace engine;

std::string GameWidgetPropertiesReader0300::getGUIClassName(const std::string& name) {
    return name == "Button" ? GameButton::kClassName : WidgetPropertiesReader0300::getGUIClassName(name);
}

GameGUIReader* GameGUIReader::getInstance() {
    if (!instance) instance = std::make_unique<GameGUIReader>();
    return instance.get();
}

void GameGUIReader::destroyInstance() {
    // The next getInstance makes a new reader.
    instance.reset();
}

GameGUIReader::GameGUIReader() {
    // Done in the constructor, so the factory knows the substituted name before this reader loads
    // any layout.
    widgetFactory().add(GameButton::kClassName, GameButton::createInstance);
}

Widget* GameGUIReader::widgetFromJsonFile(const char* fileName) {
    GameWidgetPropertiesReader0300 current;
    return read(fileName, current);
}

Widget* GameGUIReader::load(const char* fileName) {
    Widget* root = tryLoad(fileName);
    return root ? root : Panel::create();
}

Widget* GameGUIReader::tryLoad(const char* fileName) {
    return getInstance()->widgetFromJsonFile(fileName);
}
