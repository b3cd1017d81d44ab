/*
 * Builds the soldier map from three tables that must be read in a fixed order. The first creates
 * the records, the second gives each its list of level prices, and the third replaces the first
 * price of monsters and sets their level-require count. The row readers in soldier_loader only
 * turn fields into values; the load functions above them decide which record receives these.
 */
#include "Game/Model/Loaders/SoldierLoader.h"

#include "Game/Model/Loaders/BalanceTable.h"
#include "Game/Model/ModelManager.h"
#include "engine/base/Log.h"

#include <string_view>

using balance_table::doubleAt;
using balance_table::intAt;
using balance_table::kIdColumn;

namespace {

constexpr int kAttributeColumn = 2;
constexpr int kFlagColumn = 3;
constexpr int kExpSpeedColumn = 4;
constexpr int kLevelRequireColumn = 7;
constexpr int kMaxLevels = 100;

constexpr int kHumanCode = 0;
constexpr int kTrialCode = 128;
constexpr int kClickBonusCode = 129;
constexpr int kOfflineBonusCode = 130;

// This soldier's speed is fixed, whatever its row says.
constexpr int kFixedSpeedSoldierId = 1003;
constexpr float kFixedExpSpeed = 0.005F;

// A code other than the four named ones, say 1 or 127, makes a Monster. The code itself is kept in
// the soldier's attribute.
Soldier::Type typeOf(int attributeCode) {
    switch (attributeCode) {
    case kHumanCode:
        return Soldier::Type::Human;
    case kTrialCode:
        return Soldier::Type::Trial;
    case kClickBonusCode:
        return Soldier::Type::ClickBonus;
    case kOfflineBonusCode:
        return Soldier::Type::OfflineBonus;
    default:
        return Soldier::Type::Monster;
    }
}

bool loadRecords(std::map<int, Soldier>& soldiers) {
    const auto table = balance_table::open("Balance_Fellows.csv");
    if (!table)
        return false;
    for (int row = 0; row < table->getRows(); ++row) {
        // A fresh record for each row matters because parseRow writes the id before it rejects a
        // row.
        if (Soldier record; soldier_loader::parseRow(*table, row, record))
            soldiers.emplace(record.id, record);
    }
    return true;
}

bool loadLevelPrices(std::map<int, Soldier>& soldiers) {
    const auto table = balance_table::open("Balance_Fellow_cost.csv");
    if (!table)
        return false;
    for (int row = 0; row < table->getRows(); ++row) {
        std::vector<CostMap> costs;
        int id = 0;
        // Prices for an id without a record are dropped. A later row for the same id replaces the
        // whole list.
        if (soldier_loader::parseRow_Human(*table, row, costs, id) && soldiers.contains(id))
            soldiers.at(id).costs = std::move(costs);
    }
    return true;
}

bool loadMonsterPrices(std::map<int, Soldier>& soldiers) {
    const auto table = balance_table::open("Balance_Monster_cost.csv");
    if (!table)
        return false;
    for (int row = 0; row < table->getRows(); ++row) {
        CostMap cost;
        int id = 0;
        int levelRequireCount = 0;
        if (!soldier_loader::parseRow_Monster(*table, row, cost, id, levelRequireCount) || !soldiers.contains(id))
            continue;
        // front() needs a list that is not empty, so a monster without level prices is passed
        // over. This is also why the level prices are loaded first; loaded later, they would
        // overwrite the price set here.
        if (Soldier& record = soldiers.at(id); soldier::isMonster(record) && !record.costs.empty()) {
            // Only the price of level 1 changes to coins and stones; the levels after it keep
            // their EXP prices.
            record.costs.front() = std::move(cost);
            record.levelRequireCount = levelRequireCount;
        }
    }
    return true;
}

} // namespace

namespace soldier_loader {

bool parseRow(const CSVParser& parser, int row, Soldier& soldier) {
    soldier.id = intAt(parser, row, kIdColumn);
    if (soldier.id < 1)
        return false;
    soldier.attribute = intAt(parser, row, kAttributeColumn);
    soldier.type = typeOf(soldier.attribute);
    soldier.flag = intAt(parser, row, kFlagColumn) != 0;
    soldier.expSpeed = soldier.id == kFixedSpeedSoldierId ? kFixedExpSpeed : doubleAt(parser, row, kExpSpeedColumn);
    return true;
}

// The price of level n ends up at index n - 1. Fields of 0, 10, 25, 0, 40 give three entries: an
// empty map for the free first level, then 10 and 25. The 0 at level 4 ends the list, so 40 is not
// read. If the first field is empty, the list stays empty and the result is still true.
bool parseRow_Human(const CSVParser& parser, int row, std::vector<CostMap>& costs, int& soldierId) {
    const int id = intAt(parser, row, kIdColumn);
    if (id < 1)
        return false;
    soldierId = id;
    // A level's price stands in the column of its number.
    for (int level = 1; level <= kMaxLevels && !std::string_view(parser.getData(row, level)).empty(); ++level) {
        CostMap cost;
        if (!currency::increaseEXP(cost, doubleAt(parser, row, level)) && level > 1)
            break;
        costs.push_back(std::move(cost));
    }
    return true;
}

// A row of 7, 100, 0, 5, 0, 0, 0, 3 gives soldier 7 a cost of 100 Coin and 5 StoneGreen, with a
// level-require count of 3. Amounts of 0 leave no entry. Reordering CurrencyType would change
// which column feeds which currency.
bool parseRow_Monster(const CSVParser& parser, int row, CostMap& cost, int& soldierId, int& levelRequireCount) {
    const int id = intAt(parser, row, kIdColumn);
    if (id < 1)
        return false;
    soldierId = id;
    // A currency's amount stands in the column of its value.
    for (int column = static_cast<int>(CurrencyType::Coin); column < kLevelRequireColumn; ++column)
        currency::increaseCostData(cost, CurrencyType{column}, doubleAt(parser, row, column));
    levelRequireCount = intAt(parser, row, kLevelRequireColumn);
    return true;
}

} // namespace soldier_loader

bool ModelManager::lazyInitSoldier() {
    // The chain stops at the first table that cannot be opened; records loaded before that stay in
    // the map.
    if (!soldiers.empty() || !loadRecords(soldiers) || !loadLevelPrices(soldiers) || !loadMonsterPrices(soldiers))
        return false;
    for (const auto& [id, record] : soldiers)
        DebugLog("soldier id %d have %ld level", id, static_cast<long>(record.costs.size()));
    return true;
}
