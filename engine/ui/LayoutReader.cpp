/*
 * Turns a parsed layout into widgets in one pass down its tree. `read` picks a reader by the
 * file's version, and the shared `createWidget` adds the sheets, builds the tree and attaches the
 * timelines. The readers differ only in `createBlank`, which makes a bare widget from a class
 * name.
 */
#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Assets.h"
#include "engine/render/Picture.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Timelines.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetProperties.h"

namespace engine {
namespace {

constexpr std::size_t kShortestVersion = 7;
// Keeps the sum of a version's fields within an int.
constexpr int kLargestVersionField = 1'000'000;

std::string factoryNameOf(const std::string& name) {
    return name == "Image" ? "ImageView" : name == "TextButton" ? "Button" : name;
}

}  // namespace

Widget* WidgetPropertiesReader::createWidget(const Value& document, std::string_view folder,
                                             std::string_view fileName) {
    // The sheets come before the widgets, whose pictures may be frames in them. The folder is
    // joined as it stands, so it must end in its separator.
    for (const Value& sheet : document["sheets"].asArray()) frames().addSheet(std::string(folder) + sheet.asString());
    Widget* root = document["root"].isDictionary() ? build(document["root"], folder) : nullptr;
    if (!root) {
        reportMissing(fileName, "not a layout");
        return nullptr;
    }
    // Made last, since the timelines are given the finished tree.
    root->setTimelines(std::make_unique<Timelines>(document["timelines"], *root));
    return root;
}

// The parser bounds the depth of this recursion.
Widget* WidgetPropertiesReader::build(const Value& description, std::string_view folder) {
    const std::string& className = description["class"].asString();
    Widget* widget = createBlank(className);
    if (!widget) {
        reportMissing(className, "no such class of widget");
        return nullptr;
    }
    applyProperties(*widget, description, folder);
    auto* pageView = dynamic_cast<PageView*>(widget);
    for (const Value& each : description["children"].asArray()) {
        // A child of unknown class is left out with everything below it, while its siblings are
        // still built.
        if (Widget* child = build(each, folder)) pageView ? pageView->addPage(child) : widget->addChild(child);
    }
    return widget;
}

Widget* WidgetPropertiesReader0250::createBlank(const std::string& className) {
    // This factory is separate from the one `widgetFactory()` returns, so classes added to that
    // one are not found here.
    static const WidgetFactory kOwnClasses;
    return kOwnClasses.create(factoryNameOf(className));
}

std::string WidgetPropertiesReader0300::getGUIClassName(const std::string& name) {
    return factoryNameOf(name);
}

Widget* WidgetPropertiesReader0300::createBlank(const std::string& className) {
    // The name goes through the virtual call, so a derived reader can map names of its own.
    return widgetFactory().create(getGUIClassName(className));
}

Widget* LayoutReader::widgetFromJsonFile(const char* fileName) {
    WidgetPropertiesReader0300 current;
    return read(fileName, current);
}

int LayoutReader::versionNumber(std::string_view version) {
    if (version.size() < kShortestVersion) return 0;
    int number = 0;
    for (const int weight : {1000, 100, 10, 1}) {
        int field = 0;
        // A field that is no number, or too large for an int, leaves the 0 set above.
        std::from_chars(version.begin(), version.end(), field);
        // Four fields at the limit add up to 1,111,000,000, which a 32-bit int still holds.
        number += weight * std::clamp(field, 0, kLargestVersionField);
        const std::size_t dot = version.find('.');
        version.remove_prefix(dot == version.npos ? version.size() : dot + 1);
    }
    return number;
}

Widget* LayoutReader::read(std::string_view fileName, WidgetPropertiesReader0300& current) {
    const Value document = readJson(fileName);
    WidgetPropertiesReader0250 older;
    WidgetPropertiesReader* reader = &older;
    if (versionNumber(document["version"].asString()) >= kFirstCurrentVersion) reader = &current;
    return reader->createWidget(document, folderOf(fileName), fileName);
}

}  // namespace engine
