/*
 * Builds widgets from class names through a table of function pointers. The constructor enters the
 * engine's own classes, and Registration adds to the same table, where a repeated name replaces
 * the earlier creator.
 */
#include "engine/ui/WidgetFactory.h"

#include "engine/Ui.h"

namespace engine {
namespace {

template <class T>
Ref* createBlank() {
    return T::create();
}

}  // namespace

WidgetFactory::Registration::Registration(std::string_view className, Creator creator) {
    widgetFactory().add(className, creator);
}

WidgetFactory::WidgetFactory()
    : _creators{{"Panel", createBlank<Panel>},           {"ImageView", createBlank<ImageView>},
                {"Button", createBlank<Button>},         {"Text", createBlank<Text>},
                {"BitmapText", createBlank<BitmapText>}, {"LoadingBar", createBlank<LoadingBar>},
                {"CheckBox", createBlank<CheckBox>},     {"ScrollView", createBlank<ScrollView>},
                {"PageView", createBlank<PageView>}} {}

Widget* WidgetFactory::create(std::string_view className) const {
    const auto found = _creators.find(className);
    // A creator returns a Ref, so a registered class that is not a Widget also gives null.
    return found == _creators.end() ? nullptr : dynamic_cast<Widget*>(found->second());
}

// Not a service: what was registered at load must outlast a restart of the engine.
WidgetFactory& widgetFactory() {
    // Built on first use, so a static Registration elsewhere finds it ready in whatever order
    // statics are set up.
    static WidgetFactory factory;
    return factory;
}

}  // namespace engine
