/*
 * Reads the levels of the tower trial from their table into the trial map of ModelManager, one
 * record per row with a level above 0, and leaves a map that is already filled alone.
 */
#include "Game/Model/Loaders/TrialLoader.h"

#include "Game/Model/Loaders/BalanceTable.h"
#include "Game/Model/ModelManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kCostColumn = 1;
constexpr int kAwardColumn = 2;

} // namespace

bool trial_loader::parseRow(const CSVParser& parser, int row, TrialCave& trial) {
    trial.id = balance_table::intAt(parser, row, balance_table::kIdColumn);
    if (trial.id < 1)
        return false;
    // The price is added to what the map holds, so the trial must come in with an empty cost.
    currency::increaseEXP(trial.cost, balance_table::doubleAt(parser, row, kCostColumn));
    trial.award = balance_table::doubleAt(parser, row, kAwardColumn);
    return true;
}

bool ModelManager::lazyInitTrial() {
    if (!trials.empty())
        return false;
    const auto table = balance_table::open("Balance_Trials.csv");
    if (!table)
        return false;
    for (int row = 0; row < table->getRows(); ++row) {
        // Each row starts from a new TrialCave, and a repeated level keeps its first record.
        if (TrialCave trial; trial_loader::parseRow(*table, row, trial))
            trials.emplace(trial.id, trial);
    }
    DebugLog("total loaded %ld trial", static_cast<long>(trials.size()));
    return true;
}
