#pragma once

class CSVParser;
struct Field;
struct ItemEffect;

/// Items and field levels come from property lists, so these row readers do nothing and return true.
namespace item_loader {

bool parseRow(const CSVParser& parser, int row, ItemEffect& item);
bool parseRow(const CSVParser& parser, int row, Field& field);

} // namespace item_loader
