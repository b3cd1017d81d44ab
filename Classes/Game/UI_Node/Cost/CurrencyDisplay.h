#pragma once

#include "Game/Model/CurrencyModel.h"

#include <string>

namespace currency {

/// The sprite frame of a currency; "" for EXP and for an unknown type.
[[nodiscard]] std::string iconFrameName(CurrencyType type);
/// The name that the player reads; "" for whatever is no stone.
[[nodiscard]] std::string stoneName(CurrencyType type);

} // namespace currency
