#pragma once

#include "Game/Model/CurrencyModel.h"

#include <string>

/// The balance record of a shop item: a boost that acts for a limited time.
struct ItemEffect {
    enum class Type : int { None, Click, Offline, Online, StopClock };

    Type type = Type::None;
    int id = 0;
    CostMap cost;     ///< In gold.
    int bossLock = 0; ///< From the table. No rule reads it.
    float effectPercent = 0;
    double effectTime = 0; ///< Seconds.
    std::string name;
    std::string description;
    std::string icon;     ///< Sprite frame in the shop.
    std::string miniIcon; ///< Sprite frame shown while the item acts.
};
