/*
 * Reads prices, speeds and kinds from a soldier's balance record. The price functions report a
 * wrong kind or level through AssertLog and then go through costOfLevel, which checks the range
 * itself. They return references, so a price map lives as long as the record it came from.
 */
#include "Game/Model/Balance/Soldier.h"

#include "engine/base/Log.h"

namespace soldier {
namespace {

// Level 1 is costs[0]. The empty map is static because a reference to it is returned for levels
// outside the table.
const CostMap& costOfLevel(const Soldier& soldier, int level) {
    static const CostMap kNoPrice;
    return level >= 1 && level <= getSoldierMaxLevel(soldier) ? soldier.costs[level - 1] : kNoPrice;
}

} // namespace

// Linear in the level, so level 0 earns nothing.
double getSoldierExpSpeedAtLevel(const Soldier& soldier, int level) {
    return soldier.expSpeed * level;
}

int getSoldierMaxLevel(const Soldier& soldier) {
    return static_cast<int>(soldier.costs.size());
}

const CostMap& getSoldierCostBuy(const Soldier& soldier) {
    AssertLog(!soldier.costs.empty(), "Invalid data cost");
    return costOfLevel(soldier, 1);
}

double getEXPCostBuy(const Soldier& soldier) {
    // Monsters are refused because their price is in gold and stones.
    AssertLog(soldier.type != Soldier::Type::None && !isMonster(soldier), "Only available for exp base soldier");
    const CostMap& cost = getSoldierCostBuy(soldier);
    AssertLog(cost.contains(CurrencyType::EXP), "Cost error");
    return currency::getCostEXP(cost);
}

double getHumanCostBuy(const Soldier& soldier) {
    AssertLog(isHuman(soldier), "Only available for Human");
    return getEXPCostBuy(soldier);
}

const CostMap& getMonsterCostBuy(const Soldier& soldier) {
    AssertLog(isMonster(soldier), "Only available for Monster");
    return getSoldierCostBuy(soldier);
}

const CostMap& getSoldierCostUpgradeMap(const Soldier& soldier, int level) {
    AssertLog(level > 1, "Can upgrade to level below 1");
    AssertLog(level <= getSoldierMaxLevel(soldier), "Max level, can not upgrade anymore");
    return costOfLevel(soldier, level);
}

double getSoldierCostUpgrade(const Soldier& soldier, int level) {
    return currency::getCostEXP(getSoldierCostUpgradeMap(soldier, level));
}

bool isHuman(const Soldier& soldier) {
    return soldier.type == Soldier::Type::Human;
}

bool isMonster(const Soldier& soldier) {
    return soldier.type == Soldier::Type::Monster;
}

bool canShowOnAttackList(const Soldier& soldier) {
    return isHuman(soldier) || isMonster(soldier);
}

bool isHaveAttribute(int code, GameAttribute attribute) {
    const int bits = static_cast<int>(attribute);
    // Comparing with all the bits makes a combined attribute match only when it is complete. None
    // matches any code, since 0 == 0.
    return (code & bits) == bits;
}

bool isHaveAttribute(const Soldier& soldier, GameAttribute attribute) {
    return isHaveAttribute(soldier.attribute, attribute);
}

} // namespace soldier
