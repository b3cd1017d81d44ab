/*
 * Sells the field's levels one at a time, looking up each price under the level after the current
 * one; the top level is simply the one with no successor in the table.
 */
#include "Game/Logic/FieldLogic.h"

#include "Game/Logic/Precondition.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"

namespace logic {
namespace {

const CostMap& nextLevelCost(const UserGameData& state) {
    return ModelManager::getInstance()->getFieldLevel(state.field + 1).cost;
}

} // namespace

bool isMaxLevelField(const UserGameData& state) {
    return !ModelManager::getInstance()->haveFieldLevel(state.field + 1);
}

bool canUpgradeField(const UserGameData& state) {
    return !isMaxLevelField(state) && currency::haveEnoughCost(state.currency, nextLevelCost(state));
}

bool upgradeField(UserGameData& state) {
    if (!require(canUpgradeField(state), "Field can not upgrade"))
        return false;
    // Pay before raising the level: nextLevelCost reads state.field, so the other order would
    // charge for the level after the one bought.
    currency::decreaseCostData(state.currency, nextLevelCost(state));
    ++state.field;
    return true;
}

} // namespace logic
