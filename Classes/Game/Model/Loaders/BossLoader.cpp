/*
 * Fills the two boss maps of ModelManager from two tables that share one column layout. Each
 * lazyInit method gives its file, mode and map to loadBosses, which parses row by row. Icons and
 * the other texts are not set here but by applyObjectNames, which needs these maps filled first.
 */
#include "Game/Model/Loaders/BossLoader.h"

#include "Game/Model/Loaders/BalanceTable.h"
#include "Game/Model/ModelManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kHitPointsColumn = 1;
constexpr int kRewardColumn = 2;

bool loadBosses(const char* fileName, Boss::Mode mode, std::map<int, Boss>& bosses) {
    const auto table = balance_table::open(fileName);
    if (!table)
        return false;
    const bool forGroups = mode == Boss::Mode::Multi;
    for (int row = 0; row < table->getRows(); ++row) {
        Boss boss;
        if (!boss_loader::parseRow(*table, row, boss, forGroups))
            continue;
        if (forGroups)
            DebugLog("=========== Boss id : %d", boss.id);
        boss.mode = mode;
        // Of two rows with the same id the first one stays, since emplace does not overwrite.
        bosses.emplace(boss.id, boss);
    }
    return true;
}

} // namespace

bool boss_loader::parseRow(const CSVParser& parser, int row, Boss& boss, bool withReward) {
    const int id = balance_table::intAt(parser, row, balance_table::kIdColumn);
    if (id < 1)
        return false;
    boss.id = id;
    boss.hp = balance_table::doubleAt(parser, row, kHitPointsColumn);
    // The caller asks for the reward only in Multi mode; a Single boss keeps the default of its
    // struct.
    if (withReward)
        boss.reward = balance_table::doubleAt(parser, row, kRewardColumn);
    return true;
}

bool ModelManager::lazyInitSingleModeBoss() {
    // A map that already holds bosses ends the expression early: no file is read and the result is
    // false.
    return singleModeBosses.empty() && loadBosses("Balance_Boss.csv", Boss::Mode::Single, singleModeBosses);
}

bool ModelManager::lazyInitMultiModeBoss() {
    return multiModeBosses.empty() && loadBosses("Balance_Multi_Boss.csv", Boss::Mode::Multi, multiModeBosses);
}
