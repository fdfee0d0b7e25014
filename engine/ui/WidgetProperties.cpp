/*
 * Applies one layout entry to a widget in two passes: first the fields particular to its classes,
 * then the place, size and other properties that widgets share. Dynamic casts choose which read()
 * overloads run, so one widget may go through several. The second pass falls back on the size and
 * anchor that the widget has by then, so the order of the passes matters.
 */
#include "engine/ui/WidgetProperties.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/Ui.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The height of the screen that layouts are drawn for.
constexpr float kLayoutHeight = 960;

// Borrows the description and the folder's name, so it must not outlive either.
struct Entry {
    const Value& fields;
    std::string_view folder;

    const Value& operator[](std::string_view key) const { return fields[key]; }
    bool has(std::string_view key) const { return !fields[key].isNull(); }
    float fontSize() const { return fields["fontSize"].asFloat(Text::kDefaultFontSize); }

    // The folder is put in front as it stands, so it must bring its own slash: "ui/" and "a.png"
    // give "ui/a.png". An empty name stays empty instead of becoming the bare folder.
    std::string file(std::string_view key) const {
        const std::string& name = fields[key].asString();
        return name.empty() ? name : std::string(folder) + name;
    }
    // A name that frames() finds is used unchanged; any other is taken for a file in the folder.
    std::string picture(std::string_view key) const {
        return frames().find(fields[key].asString()) ? fields[key].asString() : file(key);
    }
    Insets insets() const {
        const auto side = [this](std::size_t index) { return std::max(fields["insets"].at(index).asFloat(), 0.f); };
        return {side(0), side(1), side(2), side(3)};
    }
};

int opacityOf(const Value& value) {
    // Out-of-range numbers are pulled in, so 300 gives 255 and -20 gives 0.
    return std::clamp(value.asInt(255), 0, 255);
}

void read(Panel& panel, const Entry& entry) {
    // The fourth element of the fill is its opacity, beside the colour.
    if (entry.has("fill")) panel.setFill(entry["fill"].asColor(), opacityOf(entry["fill"].at(3)));
    if (entry.has("clip")) panel.setClipping(entry["clip"].asBool());
}

void read(ScrollView& view, const Entry& entry) {
    view.setInnerHeight(entry["innerSize"].asVec2().y);
}

void read(ImageView& image, const Entry& entry) {
    image.setPicture(entry.picture("picture"));
    if (entry.has("insets")) image.setInsets(entry.insets());
    image.setFlippedX(entry["flipX"].asBool());
}

void read(Button& button, const Entry& entry) {
    button.setPictures(entry.picture("normal"), entry.picture("pressed"), entry.picture("disabled"));
    button.setInsets(entry.insets());
    if (entry.has("title")) button.setTitle(entry["title"].asString(), entry.fontSize(), entry["titleColor"].asColor());
    if (entry.has("disabledTitleColor")) button.setDisabledTitleColor(entry["disabledTitleColor"].asColor());
}

void read(Text& text, const Entry& entry) {
    // A bitmap font comes from a file and the fontSize field plays no part; other text takes the
    // TrueType font at that size.
    text.setFont(dynamic_cast<BitmapText*>(&text) ? bitmapFont(entry.file("font")) : trueTypeFont(entry.fontSize()));
    text.setText(entry["text"].asString());
    const std::string& align = entry["align"].asString();
    text.setAlignment(align == "centre" ? TextAlign::Centre : align == "right" ? TextAlign::Right : TextAlign::Left);
    if (entry.has("outline")) text.setOutline(entry["outline"].asColor());
}

void read(LoadingBar& bar, const Entry& entry) {
    bar.setPicture(entry.picture("picture"));
    bar.setPercent(entry["percent"].asFloat(100));
}

void read(CheckBox& box, const Entry& entry) {
    box.setPictures(entry.picture("off"), entry.picture("on"));
    box.setSelected(entry["selected"].asBool());
}

void readPlace(Widget& widget, const Entry& entry) {
    // On a screen 1136 high this is 176, so a widget pinned to the top rises by 176 and one pinned
    // to the centre by 88. On a screen lower than 960 it is negative and they move down.
    const float extraHeight = visibleSize().y - kLayoutHeight;
    const std::string& pin = entry["pin"].asString();
    const float lift = pin == "top" ? extraHeight : pin == "centre" ? extraHeight / 2 : 0;
    widget.setPosition(entry["position"].asVec2() + Vec2(0, lift));
    if (const bool stretch = entry["stretch"].asBool(); stretch || entry.has("size")) {
        const Vec2 size = entry["size"].asVec2(widget.getContentSize()) + Vec2(0, stretch ? extraHeight : 0);
        // With a negative extra height, stretching can take more than the widget has: 100 high on
        // a screen 200 too low would give -100, which becomes 0.
        widget.setContentSize(glm::max(size, 0.f));
    }
    widget.setAnchorPoint(entry["anchor"].asVec2(widget.getAnchorPoint()));
    widget.setZOrder(entry["z"].asInt());
    const Vec2 scale = entry["scale"].asVec2({1, 1});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(entry["rotation"].asFloat());
}

// Reads the fields of each of those classes that the widget belongs to.
template <class... Classes>
void readOwnFields(Widget& widget, const Entry& entry) {
    // The cast gives null for a class that the widget does not belong to, and that class's fields
    // are then skipped.
    const auto readIfAny = [&entry](auto* asClass) {
        if (asClass) read(*asClass, entry);
    };
    (readIfAny(dynamic_cast<Classes*>(&widget)), ...);
}

}  // namespace

void applyProperties(Widget& widget, const Value& description, std::string_view folder) {
    const Entry entry{description, folder};
    readOwnFields<Panel, ScrollView, ImageView, Button, Text, LoadingBar, CheckBox>(widget, entry);
    readPlace(widget, entry);
    widget.setName(entry["name"].asString());
    widget.setTag(entry["tag"].asInt(kNoTag));
    widget.setColor(entry["color"].asColor());
    widget.setOpacity(opacityOf(entry["opacity"]));
    widget.setVisible(entry["visible"].asBool(true));
    // Without a "touch" field the widget keeps the setting it already has.
    widget.setTouchEnabled(entry["touch"].asBool(widget.isTouchEnabled()));
    const std::string& use = entry["use"].asString();
    if (use == "read") widget.setUse(Node::Use::Read);
    if (use == "hides") widget.setUse(Node::Use::HidesBeneath);
}

}  // namespace engine
