/*
 * Creates the built-in worlds and fills them from two tables laid out with soldiers as rows and
 * worlds as columns. lazyInitWorld first stores every world, then loadColumns goes through each
 * table once per world, because the readers take a whole column at a time.
 */
#include "Game/Model/Loaders/WorldLoader.h"

#include "Game/Model/Loaders/BalanceTable.h"
#include "Game/Model/ModelManager.h"
#include "engine/base/Log.h"

using balance_table::floatAt;
using balance_table::intAt;
using balance_table::kIdColumn;

namespace {

/// The boss of each of kGameWorldIds. The second and third worlds do have them the other way round.
constexpr std::array<int, kGameWorldIds.size()> kWorldBossIds{1, 3, 2, 4, 5};

// The type of the member chosen selects the parseRow overload: the vector takes soldier ids, the
// unordered map takes factors.
template <class Member>
bool loadColumns(const char* fileName, std::map<GameWorldID, GameWorld>& worlds, Member GameWorld::*member) {
    const auto table = balance_table::open(fileName);
    if (!table)
        return false;
    int column = kIdColumn;
    // Column 1 belongs to the first of kGameWorldIds, column 2 to the second, so the order of that
    // array must match the tables. at() throws for a world that is not stored yet.
    for (const GameWorldID id : kGameWorldIds)
        world_loader::parseRow(*table, ++column, worlds.at(id).*member);
    return true;
}

} // namespace

namespace world_loader {

bool parseRow(const CSVParser& parser, int column, std::vector<int>& soldiers) {
    for (int row = 0; row < parser.getRows(); ++row) {
        const int id = intAt(parser, row, kIdColumn);
        // Testing the id as well skips heading rows, whose first field reads as 0.
        if (id > 0 && intAt(parser, row, column) > 0)
            soldiers.push_back(id);
    }
    return true;
}

bool parseRow(const CSVParser& parser, int column, std::unordered_map<int, float>& effects) {
    for (int row = 0; row < parser.getRows(); ++row) {
        const int id = intAt(parser, row, kIdColumn);
        const float factor = floatAt(parser, row, column);
        if (id > 0 && factor > 0)
            effects.emplace(id, factor);
    }
    return true;
}

bool parseRow(const CSVParser&, int, GameWorld&) {
    return true;
}

} // namespace world_loader

// Run this once, on an empty map: the soldier lists are appended to, not replaced.
bool ModelManager::lazyInitWorld() {
    for (std::size_t index = 0; index < kGameWorldIds.size(); ++index) {
        GameWorld world;
        world.id = kGameWorldIds[index];
        world.bossId = kWorldBossIds[index];
        worlds.emplace(world.id, world);
        DebugLog("initing world id %d", static_cast<int>(world.id));
    }
    return loadColumns("Balance_Fellow_appearance.csv", worlds, &GameWorld::soldiers) &&
           loadColumns("Balance_Fellow_effect.csv", worlds, &GameWorld::effects);
}
