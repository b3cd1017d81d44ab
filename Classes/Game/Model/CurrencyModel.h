#pragma once

#include "engine/base/Variant.h"

#include <map>

/// The values are stored in saves. One outside this list is carried along unchanged.
enum class CurrencyType : int { EXP, Coin, StoneRed, StoneGreen, StoneBlue, StoneYellow, StoneSpecial };

/// An amount of one currency, such as a coin or a stone lying on the coin page.
struct Currency {
    Currency() = default;
    Currency(CurrencyType kind, double amount) : type(kind), value(amount) {}
    bool operator==(const Currency&) const = default;

    CurrencyType type = CurrencyType::EXP;
    double value = 0;
};

/// A price, a reward or a wallet. An absent currency counts as 0.
using CostMap = std::map<CurrencyType, double>;

namespace currency {

[[nodiscard]] double getCostFromMap(const CostMap& map, CurrencyType type);
[[nodiscard]] double getCostEXP(const CostMap& map);
[[nodiscard]] double getCostCoin(const CostMap& map);
[[nodiscard]] double getCostStoneRed(const CostMap& map);
[[nodiscard]] double getCostStoneGreen(const CostMap& map);
[[nodiscard]] double getCostStoneBlue(const CostMap& map);
[[nodiscard]] double getCostStoneYellow(const CostMap& map);
[[nodiscard]] double getCostStoneSpecial(const CostMap& map);

/// A map of one entry, whatever the amount.
[[nodiscard]] CostMap getCostMap(CurrencyType type, double amount);
[[nodiscard]] CostMap getCostMapFromCurrency(const Currency& amount);

/// An equal amount is enough. Entries of the cost that are not above 0 ask for nothing.
[[nodiscard]] bool haveEnoughCost(const CostMap& have, const CostMap& cost);

/// These two add amounts of any sign and return true.
bool increaseCostData(CostMap& destination, const CostMap& source);
bool increaseCostData(CostMap& destination, const Currency& amount);
/// These three add only an amount above 0, and say whether they did.
bool increaseCostData(CostMap& destination, CurrencyType type, double amount);
bool increaseEXP(CostMap& destination, double amount);
bool increaseCoin(CostMap& destination, double amount);

/// All of these subtract amounts of any sign and return true. Taking more than there is reports an assertion and
/// leaves a debt, so ask haveEnoughCost first.
bool decreaseCostData(CostMap& destination, const CostMap& source);
bool decreaseCostData(CostMap& destination, const Currency& amount);
bool decreaseCostData(CostMap& destination, CurrencyType type, double amount);
bool decreaseEXP(CostMap& destination, double amount);
bool decreaseCoin(CostMap& destination, double amount);

} // namespace currency

namespace data {

/// The keys are the currency types in decimal.
[[nodiscard]] VariantMap convertCostToMap(const CostMap& cost);
/// A key that is no whole number stands for EXP.
[[nodiscard]] CostMap getCostFromMap(const VariantMap& map);

[[nodiscard]] VariantMap convertCurrencyToMap(const Currency& amount);
/// An absent member reads as 0.
[[nodiscard]] Currency getCurrencyFromMap(const VariantMap& map);

} // namespace data
