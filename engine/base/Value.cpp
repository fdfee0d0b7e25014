/*
 * Turns property lists and JSON into one tree of `Value`s and answers questions about it without
 * failing. A parser library reads the text, then `fromXml` or `fromJson` copies it recursively, so
 * nothing in the result points into the parsed document. The accessors do not convert between
 * kinds: a wrong kind, key or index gives the caller's default, an empty container or a shared
 * null.
 */
#include "engine/base/Value.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/base/Assets.h"

namespace engine {
namespace {

// Thrown from any depth of the recursion and caught in the two parse functions, so one bad element
// makes the whole result null rather than a partial tree.
struct Malformed {};

template <class T, class Variant>
const T& heldOrEmpty(const Variant& content) {
    static const T empty{};
    const T* held = std::get_if<T>(&content);
    return held ? *held : empty;
}

const Value& nullValue() {
    static const Value null;
    return null;
}

Value fromXml(pugi::xml_node element, int depth) {
    if (depth > Value::kDeepestNesting) throw Malformed{};
    const std::string_view kind = element.name();
    if (kind == "string") return Value(std::string(element.child_value()));
    if (kind == "integer" || kind == "real") return Value(element.text().as_double());
    if (kind == "true" || kind == "false") return Value(kind == "true");
    if (kind == "array") {
        Value::Array items;
        for (const pugi::xml_node item : element) items.push_back(fromXml(item, depth + 1));
        return Value(std::move(items));
    }
    if (kind != "dict") throw Malformed{};
    Value::Dictionary entries;
    // Keys and values alternate as siblings, hence two steps at a time. A key with no value after
    // it passes on an empty node, whose name matches no kind, and so is malformed; a repeated key
    // keeps its last value.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key") throw Malformed{};
        entries[key.child_value()] = fromXml(key.next_sibling(), depth + 1);
    }
    return Value(std::move(entries));
}

Value fromJson(const rapidjson::Value& json, int depth) {
    if (depth > Value::kDeepestNesting) throw Malformed{};
    if (json.IsString()) return Value(std::string(json.GetString(), json.GetStringLength()));
    if (json.IsNumber()) return Value(json.GetDouble());
    if (json.IsBool()) return Value(json.GetBool());
    if (json.IsArray()) {
        Value::Array items;
        for (const auto& item : json.GetArray()) items.push_back(fromJson(item, depth + 1));
        return Value(std::move(items));
    }
    // JSON's null ends here and becomes a null value, not an error.
    if (!json.IsObject()) return {};
    Value::Dictionary entries;
    for (const auto& member : json.GetObject()) entries[member.name.GetString()] = fromJson(member.value, depth + 1);
    return Value(std::move(entries));
}

Value readWith(Value (&parse)(std::string_view), std::string_view file) {
    const auto text = readAsset(file);
    Value value = text ? parse(*text) : Value();
    if (value.isNull()) reportMissing(file, "malformed");
    return value;
}

}  // namespace

// NaN is caught first because clamping would let it through. A number such as 5e12 is kept as 1e9,
// which fits a 32-bit int, so the cast in `asInt` cannot overflow.
Value::Value(double number) : _content(std::isnan(number) ? 0 : std::clamp(number, -kLargestNumber, kLargestNumber)) {}

bool Value::asBool(bool otherwise) const {
    const bool* truth = std::get_if<bool>(&_content);
    return truth ? *truth : otherwise;
}

int Value::asInt(int otherwise) const {
    return isNumber() ? static_cast<int>(std::get<double>(_content)) : otherwise;
}

float Value::asFloat(float otherwise) const {
    return isNumber() ? static_cast<float>(std::get<double>(_content)) : otherwise;
}

const std::string& Value::asString() const {
    return heldOrEmpty<std::string>(_content);
}

const Value::Array& Value::asArray() const {
    return heldOrEmpty<Array>(_content);
}

const Value::Dictionary& Value::asDictionary() const {
    return heldOrEmpty<Dictionary>(_content);
}

Vec2 Value::asVec2(Vec2 otherwise) const {
    return {at(0).asFloat(otherwise.x), at(1).asFloat(otherwise.y)};
}

Rect Value::asRect() const {
    return {asVec2(), {at(2).asFloat(), at(3).asFloat()}};
}

Color Value::asColor(Color otherwise) const {
    const auto channel = [this](std::size_t index, int fallback) {
        // Clamped before the cast, which would wrap: [300, -5] over white gives 255, 0 and, for
        // the missing blue, 255.
        return static_cast<std::uint8_t>(std::clamp(at(index).asInt(fallback), 0, 255));
    };
    return {channel(0, otherwise.r), channel(1, otherwise.g), channel(2, otherwise.b)};
}

// Lookups chain without checks: on a value that is no dictionary this finds nothing and gives the
// null, which can be asked again.
const Value& Value::operator[](std::string_view key) const {
    const auto entry = asDictionary().find(key);
    return entry == asDictionary().end() ? nullValue() : entry->second;
}

const Value& Value::at(std::size_t index) const {
    return index < asArray().size() ? asArray()[index] : nullValue();
}

Value parsePropertyList(std::string_view text) try {
    pugi::xml_document document;
    // The last flag keeps whitespace that is an element's sole content, so a string of one space
    // survives, while indentation between elements is dropped.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    return fromXml(document.child("plist").first_child(), 0);
} catch (const Malformed&) {
    return {};
}

Value parseJson(std::string_view text) try {
    rapidjson::Document document;
    // The iterative parser, since a file can nest deeper than the stack goes.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return document.HasParseError() ? Value() : fromJson(document, 0);
} catch (const Malformed&) {
    return {};
}

Value readPropertyList(std::string_view file) {
    return readWith(parsePropertyList, file);
}

Value readJson(std::string_view file) {
    return readWith(parseJson, file);
}

}  // namespace engine
