#pragma once

#include "Game/Model/Balance/Soldier.h"

class CSVParser;

/// Row readers of the three soldier tables. Each returns false for a row without an id above 0.
namespace soldier_loader {

/// Balance_Fellows.csv: id, (unused), attribute code, flag, EXP speed.
[[nodiscard]] bool parseRow(const CSVParser& parser, int row, Soldier& soldier);

/// Balance_Fellow_cost.csv: id, then the EXP price of each level, up to 100 of them. The list ends at an empty
/// field or at a price that is not above 0, except that the first level may be free.
[[nodiscard]] bool parseRow_Human(const CSVParser& parser, int row, std::vector<CostMap>& costs, int& soldierId);

/// Balance_Monster_cost.csv: id, gold, the five stones, the level-require count.
[[nodiscard]] bool parseRow_Monster(const CSVParser& parser, int row, CostMap& cost, int& soldierId,
                                    int& levelRequireCount);

} // namespace soldier_loader
