/*
 * Moves the player between worlds and records finished ones. Both moveToWorld and finishWorld go
 * through leaveWorld, which remembers the world left in last_world. finishWorld ends in NoWhere,
 * so going back into the same world afterwards is a real move and resets EXP and the coin level.
 */
#include "Game/Logic/WorldLogic.h"

#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/Precondition.h"
#include "Game/Logic/SoldierLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/Saturate.h"

#include <algorithm>

namespace logic {
namespace {

constexpr std::array kKingdoms{GameWorldID::World2, GameWorldID::World4, GameWorldID::World8, GameWorldID::World16};
/// The share of the fellow level count from which monster requirements count on after a world is finished.
constexpr float kRequirementOffsetFactor = 0.9F;

} // namespace

bool canMoveToWorld(const UserGameData& state, GameWorldID world) {
    return std::ranges::count(kKingdoms, world) > 0 || state.finished_world.size() >= kKingdoms.size();
}

bool moveToWorld(UserGameData& state, GameWorldID world) {
    if (!require(canMoveToWorld(state, world), "Can not move to this world"))
        return false;
    // Staying in the current world succeeds without costing anything.
    if (world == state.current_world)
        return true;
    leaveWorld(state);
    // The new world must be set before the calls below, as checkNewMonsterMark works on the
    // current world's monsters.
    state.current_world = world;
    state.currency[CurrencyType::EXP] = 0;
    state.coin_all_time = 0;
    updateBaseIncreaseEXPSpeed(state);
    sortAttackingFellow(state);
    checkNewMonsterMark(state);
    return true;
}

void leaveWorld(UserGameData& state) {
    // Leaving twice keeps last_world, since NoWhere is not recorded.
    if (state.current_world != GameWorldID::NoWhere)
        state.last_world = state.current_world;
    state.current_world = GameWorldID::NoWhere;
}

bool didFinishWorld(const UserGameData& state, GameWorldID world) {
    return std::ranges::count(state.finished_world, world) > 0;
}

void finishWorld(UserGameData& state, GameWorldID world) {
    if (didFinishWorld(state, world))
        return;
    state.finished_world.push_back(world);
    // Each first victory adds one entry here and one to finished_world, so the two lists grow
    // together. A soldier_level of 100 stores about 90.
    state.level_require_offset.push_back(
        saturate<int>(static_cast<float>(state.soldier_level) * kRequirementOffsetFactor));
    leaveWorld(state);
}

std::vector<int> getSoldiersOfCurrentWorld(const UserGameData& state) {
    const ModelManager& model = *ModelManager::getInstance();
    return model.haveWorld(state.current_world) ? model.getWorld(state.current_world).soldiers : std::vector<int>();
}

std::vector<int> getMonstersOfCurrentWorld(const UserGameData& state) {
    std::vector<int> ids = getSoldiersOfCurrentWorld(state);
    // Erasing keeps the table's order, which matters because the first stones are chosen by a
    // monster's position in this list.
    std::erase_if(ids, [](int id) { return !soldier::isMonster(ModelManager::getInstance()->getSoldier(id)); });
    return ids;
}

} // namespace logic
