/*
 * Answers what a world's record says about one soldier; effects are looked up without adding an
 * entry for a missing id.
 */
#include "Game/Model/Balance/GameWorld.h"

#include <algorithm>

namespace game_world {

bool canSoldierAppear(const GameWorld& world, int soldierId) {
    return std::ranges::find(world.soldiers, soldierId) != world.soldiers.end();
}

float getEffectOfSoldier(const GameWorld& world, int soldierId) {
    const auto found = world.effects.find(soldierId);
    return found != world.effects.end() ? found->second : 0.0F;
}

} // namespace game_world
