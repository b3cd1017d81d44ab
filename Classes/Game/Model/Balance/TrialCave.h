#pragma once

#include "Game/Model/CurrencyModel.h"

/// The balance record of a level of the tower trial.
struct TrialCave {
    int id = 0;       ///< The level, from 1.
    CostMap cost;     ///< The EXP paid to get here from the level below; empty when that is free.
    double award = 0; ///< The EXP at stake.
};
