/*
 * Opens a comma-separated balance table and reads single fields of it as numbers, which keeps text
 * handling out of the loaders' row loops. A caller tests the result of open before handing the
 * parser inside it to the field readers.
 */
#include "Game/Model/Loaders/BalanceTable.h"

#include "Utils/DataTypeHelper.h"
#include "engine/base/Log.h"

namespace balance_table {

std::optional<CSVParser> open(const char* fileName) {
    CSVParser parser(",");
    const bool opened = parser.openFile(fileName);
    AssertLog(opened, "file %s not found", fileName);
    // An empty optional lets a loader tell an unreadable file from a table that has no rows.
    if (!opened)
        return std::nullopt;
    return parser;
}

int intAt(const CSVParser& parser, int row, int column) {
    return DataTypeHelper::intFromString(parser.getData(row, column));
}

double doubleAt(const CSVParser& parser, int row, int column) {
    return DataTypeHelper::doubleFromString(parser.getData(row, column));
}

float floatAt(const CSVParser& parser, int row, int column) {
    return DataTypeHelper::floatFromString(parser.getData(row, column));
}

} // namespace balance_table
