// The parameter tables as plain data, for skyrend-drive's `table` command.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A row's fields in order. Arrays are spread out whole, and a vector is its x and its y.
using TableRow = std::vector<std::variant<int, float, std::string>>;

// Nothing for a name that is no table's.
std::optional<std::vector<TableRow>> tableRows(std::string_view name);
