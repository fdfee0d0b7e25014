// Makes widgets by the name of their class. It knows the engine's own, and a game may add more.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace engine {

class Widget;

class WidgetFactory {
public:
    using Creator = Ref* (*)();

    // As a static object, it adds a class when the program is loaded.
    struct Registration {
        Registration(std::string_view className, Creator creator);
    };

    WidgetFactory();
    void add(std::string_view className, Creator creator) { _creators[std::string(className)] = creator; }
    // Null for a class that it does not know.
    Widget* create(std::string_view className) const;

private:
    std::map<std::string, Creator, std::less<>> _creators;
};

WidgetFactory& widgetFactory();

}  // namespace engine
