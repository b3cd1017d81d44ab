/*
 * Arithmetic on cost maps, plus their conversion to and from the variant maps that saves use. The
 * many short functions are fronts for a few workers: named getters end in getCostFromMap, and the
 * overloads taking a type or a Currency build a one-entry map and pass it to the map version of
 * increaseCostData or decreaseCostData. Spending takes two steps, haveEnoughCost first and
 * decreaseCostData after it, because the subtraction itself refuses nothing.
 */
#include "Game/Model/CurrencyModel.h"

#include "Utils/DataTypeHelper.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace currency {

double getCostFromMap(const CostMap& map, CurrencyType type) {
    const auto found = map.find(type);
    // Looks up with find rather than operator[], so that asking for an absent currency adds no
    // entry to the map.
    return found != map.end() ? found->second : 0.0;
}

double getCostEXP(const CostMap& map) {
    return getCostFromMap(map, CurrencyType::EXP);
}

double getCostCoin(const CostMap& map) {
    return getCostFromMap(map, CurrencyType::Coin);
}

double getCostStoneRed(const CostMap& map) {
    return getCostFromMap(map, CurrencyType::StoneRed);
}

double getCostStoneGreen(const CostMap& map) {
    return getCostFromMap(map, CurrencyType::StoneGreen);
}

double getCostStoneBlue(const CostMap& map) {
    return getCostFromMap(map, CurrencyType::StoneBlue);
}

double getCostStoneYellow(const CostMap& map) {
    return getCostFromMap(map, CurrencyType::StoneYellow);
}

double getCostStoneSpecial(const CostMap& map) {
    return getCostFromMap(map, CurrencyType::StoneSpecial);
}

CostMap getCostMap(CurrencyType type, double amount) {
    return {{type, amount}};
}

CostMap getCostMapFromCurrency(const Currency& amount) {
    return getCostMap(amount.type, amount.value);
}

bool haveEnoughCost(const CostMap& have, const CostMap& cost) {
    // Looks for a single price that cannot be met. An empty cost has none, so even an empty wallet
    // can pay it.
    return std::ranges::none_of(
        cost, [&](const auto& price) { return price.second > 0 && getCostFromMap(have, price.first) < price.second; });
}

bool increaseCostData(CostMap& destination, const CostMap& source) {
    // Here operator[] is wanted: a currency new to the destination starts at 0 and then receives
    // the amount.
    for (const auto& [type, amount] : source)
        destination[type] += amount;
    return true;
}

bool increaseCostData(CostMap& destination, const Currency& amount) {
    return increaseCostData(destination, getCostMapFromCurrency(amount));
}

bool increaseCostData(CostMap& destination, CurrencyType type, double amount) {
    // The test comes first so that an amount of 0 leaves no entry behind. A map built this way
    // stays empty when nothing was added.
    return amount > 0 && increaseCostData(destination, getCostMap(type, amount));
}

bool increaseEXP(CostMap& destination, double amount) {
    return increaseCostData(destination, CurrencyType::EXP, amount);
}

bool increaseCoin(CostMap& destination, double amount) {
    return increaseCostData(destination, CurrencyType::Coin, amount);
}

bool decreaseCostData(CostMap& destination, const CostMap& source) {
    for (const auto& [type, amount] : source) {
        // An absent currency gets an entry of 0 first, so the subtraction has something to work
        // on. With 30 held and 50 taken, the assertion reports and the entry ends at -20.
        const auto [held, wasAbsent] = destination.try_emplace(type, 0.0);
        AssertLog(!wasAbsent && held->second >= amount, "Destination doest not have enough value to subtract");
        held->second -= amount;
    }
    return true;
}

bool decreaseCostData(CostMap& destination, const Currency& amount) {
    return decreaseCostData(destination, getCostMapFromCurrency(amount));
}

bool decreaseCostData(CostMap& destination, CurrencyType type, double amount) {
    return decreaseCostData(destination, getCostMap(type, amount));
}

bool decreaseEXP(CostMap& destination, double amount) {
    return decreaseCostData(destination, CurrencyType::EXP, amount);
}

bool decreaseCoin(CostMap& destination, double amount) {
    return decreaseCostData(destination, CurrencyType::Coin, amount);
}

} // namespace currency

namespace data {

VariantMap convertCostToMap(const CostMap& cost) {
    VariantMap map;
    // For example, 10.5 of Coin, whose value is 1, becomes the key "1" with 10.5.
    for (const auto& [type, amount] : cost)
        map.emplace(std::to_string(static_cast<int>(type)), amount);
    return map;
}

CostMap getCostFromMap(const VariantMap& map) {
    CostMap cost;
    // If two keys come out as the same type, emplace keeps the amount met first and drops the
    // other; the amounts are not summed.
    for (const auto& [key, amount] : map)
        cost.emplace(CurrencyType{DataTypeHelper::intFromString(key)}, amount.toDouble());
    return cost;
}

VariantMap convertCurrencyToMap(const Currency& amount) {
    return {{"type", static_cast<int>(amount.type)}, {"value", amount.value}};
}

Currency getCurrencyFromMap(const VariantMap& map) {
    return {CurrencyType{valueAt(map, "type").toInt()}, valueAt(map, "value").toDouble()};
}

} // namespace data
