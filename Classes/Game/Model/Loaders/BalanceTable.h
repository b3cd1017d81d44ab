#pragma once

#include "Utils/CSVParser.h"

#include <optional>

/// What the loaders of the comma-separated tables share.
namespace balance_table {

/// Every table has its id here. A row without one above 0 is a heading or a blank line.
inline constexpr int kIdColumn = 0;

/// Reports an assertion and gives nothing when the file cannot be read.
[[nodiscard]] std::optional<CSVParser> open(const char* fileName);

/// A field that is absent, or is anything but one number, reads as 0.
[[nodiscard]] int intAt(const CSVParser& parser, int row, int column);
[[nodiscard]] double doubleAt(const CSVParser& parser, int row, int column);
[[nodiscard]] float floatAt(const CSVParser& parser, int row, int column);

} // namespace balance_table
