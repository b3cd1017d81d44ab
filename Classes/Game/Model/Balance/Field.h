#pragma once

#include "Game/Model/CurrencyModel.h"

#include <string>

/// The balance record of a field level.
struct Field {
    int id = 0;      ///< The level, from 1.
    CostMap cost;    ///< The gold paid to get here from the level below.
    float value = 0; ///< The factor on the party's base EXP speed.
    std::string name;
    std::string icon; ///< Sprite frame.
    std::string description;
};
