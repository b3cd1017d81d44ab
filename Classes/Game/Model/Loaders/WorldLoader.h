#pragma once

#include "Game/Model/Balance/GameWorld.h"

class CSVParser;

/// Readers of the two tables that have a row for each soldier and a column for each world. All return true.
namespace world_loader {

/// Balance_Fellow_appearance.csv: appends the id of every row that has a whole number above 0 in the column.
bool parseRow(const CSVParser& parser, int column, std::vector<int>& soldiers);

/// Balance_Fellow_effect.csv: adds every factor above 0 in the column. A soldier's first factor stays.
bool parseRow(const CSVParser& parser, int column, std::unordered_map<int, float>& effects);

/// Does nothing: the worlds themselves are built in.
bool parseRow(const CSVParser& parser, int row, GameWorld& world);

} // namespace world_loader
