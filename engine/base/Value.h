// A tree of values read from a property list or from JSON. Asking it for what it lacks gives a default.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    // Numbers are kept within this either way, so arithmetic on what a file says cannot overflow.
    static constexpr double kLargestNumber = 1e9;
    static constexpr int kDeepestNesting = 64;

    Value() = default;
    explicit Value(bool truth) : _content(truth) {}
    explicit Value(double number);
    explicit Value(std::string text) : _content(std::move(text)) {}
    explicit Value(Array items) : _content(std::move(items)) {}
    explicit Value(Dictionary entries) : _content(std::move(entries)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(_content); }
    bool isNumber() const { return std::holds_alternative<double>(_content); }
    bool isString() const { return std::holds_alternative<std::string>(_content); }
    bool isArray() const { return std::holds_alternative<Array>(_content); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(_content); }

    bool asBool(bool otherwise = false) const;
    int asInt(int otherwise = 0) const;
    float asFloat(float otherwise = 0) const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    Vec2 asVec2(Vec2 otherwise = {}) const;         // [x, y]
    Rect asRect() const;                            // [x, y, width, height]
    Color asColor(Color otherwise = kWhite) const;  // [r, g, b]

    // A null value where there is no such entry or item.
    const Value& operator[](std::string_view key) const;
    const Value& at(std::size_t index) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Dictionary> _content;
};

// Null for a text that is malformed or nested too deeply.
Value parsePropertyList(std::string_view text);
Value parseJson(std::string_view text);

// The same from a file of the package, reporting one that is missing or malformed.
Value readPropertyList(std::string_view file);
Value readJson(std::string_view file);

}  // namespace engine
