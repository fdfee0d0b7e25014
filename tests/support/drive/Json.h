// Writes one line of JSON.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <concepts>
#include <ranges>
#include <string_view>
#include <variant>

#include "engine/base/Math.h"

// Objects and arrays are written by callbacks between their start and end, so nesting follows the
// calls. If a callback throws, the end is not written and the text so far must be thrown away.
class Json {
public:
    // The writer cuts off further decimals and does not round, hence the rounding in value().
    Json() { _writer.SetMaxDecimalPlaces(6); }
    std::string_view text() const { return _buffer.GetString(); }

    // A value is a bool, a number, a text, a point, a variant or list of values, or a function that writes one.
    template <class T>
    void value(const T& content) {
        // Must come before the integral case, since bool is an integral type too and true would be
        // written as 1.
        if constexpr (std::same_as<T, bool>) {
            _writer.Bool(content);
        } else if constexpr (std::integral<T>) {
            _writer.Int64(static_cast<std::int64_t>(content));
        } else if constexpr (std::floating_point<T>) {
            // Rounded, or a float's 0.03 would read 0.029999.
            _writer.Double(std::isfinite(content) ? std::round(content * 1e6) / 1e6 : 0);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            // Texts are caught before ranges, or a string would become a list of character codes.
            // An empty view may hold a null pointer, which the writer does not accept, so a
            // literal stands in.
            const std::string_view words = content;
            _writer.String(words.empty() ? "" : words.data(), static_cast<rapidjson::SizeType>(words.size()));
        } else if constexpr (std::same_as<T, engine::Vec2>) {
            array([&] { value(content.x), value(content.y); });
        } else if constexpr (std::ranges::range<T>) {
            array([&] {
                for (const auto& item : content) value(item);
            });
        } else if constexpr (std::invocable<T>) {
            content();
        } else {
            std::visit([this](const auto& held) { value(held); }, content);
        }
    }
    void field(std::string_view name, const auto& content) {
        // Inside an object the writer takes values in turn as key and value, so the name needs no
        // call of its own.
        value(name);
        value(content);
    }
    void object(const auto& writeFields) {
        _writer.StartObject();
        writeFields();
        _writer.EndObject();
    }
    void array(const auto& writeItems) {
        _writer.StartArray();
        writeItems();
        _writer.EndArray();
    }
    void objectField(std::string_view name, const auto& writeFields) {
        field(name, [&] { object(writeFields); });
    }
    void arrayField(std::string_view name, const auto& writeItems) {
        field(name, [&] { array(writeItems); });
    }

private:
    // Declared before the writer, which is built with a reference to it.
    rapidjson::StringBuffer _buffer;
    rapidjson::Writer<rapidjson::StringBuffer> _writer{_buffer};
};
