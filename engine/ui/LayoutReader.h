// Reads a layout file (see docs/formats.md) into a tree of widgets.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"
#include "engine/ui/Widget.h"

namespace engine {

// Builds the tree of one parsed file.
class WidgetPropertiesReader {
public:
    virtual ~WidgetPropertiesReader() = default;

    // The files that the layout names are looked for in `folder`. Null, and reported, if it has no usable root.
    Widget* createWidget(const Value& document, std::string_view folder, std::string_view fileName);

protected:
    // Null for a class that is not known.
    virtual Widget* createBlank(const std::string& className) = 0;

private:
    Widget* build(const Value& description, std::string_view folder);
};

// The older reader, which knows the engine's own classes only.
class WidgetPropertiesReader0250 : public WidgetPropertiesReader {
protected:
    Widget* createBlank(const std::string& className) override;
};

// The current reader, which asks the widget factory.
class WidgetPropertiesReader0300 : public WidgetPropertiesReader {
public:
    // From a class as a file names it to the factory's name for it.
    virtual std::string getGUIClassName(const std::string& name);

protected:
    Widget* createBlank(const std::string& className) override;
};

class LayoutReader {
public:
    static constexpr int kFirstCurrentVersion = 250;

    virtual ~LayoutReader() = default;

    // Null, and reported, for a file that is missing or malformed.
    virtual Widget* widgetFromJsonFile(const char* fileName);

    // "a.b.c.d" is 1000 a + 100 b + 10 c + d; a text shorter than 7 characters is 0.
    static int versionNumber(std::string_view version);

protected:
    // Reads with `current` if the file's version calls for it, and otherwise with the older reader.
    static Widget* read(std::string_view fileName, WidgetPropertiesReader0300& current);
};

}  // namespace engine
