#pragma once

#include "Game/Model/Balance/GameWorld.h"

struct UserGameData;

/// Where the player may go, and what moving on costs.
namespace logic {

/// The kingdoms are always open; anything else once four worlds are finished.
[[nodiscard]] bool canMoveToWorld(const UserGameData& state, GameWorldID world);
/// Entering another world costs all EXP and the coin level. Reports an assertion and changes nothing unless
/// canMoveToWorld.
bool moveToWorld(UserGameData& state, GameWorldID world);
/// Leaves the player in no world.
void leaveWorld(UserGameData& state);

[[nodiscard]] bool didFinishWorld(const UserGameData& state, GameWorldID world);
/// Records the victory and leaves the world. A world that was finished before changes nothing.
void finishWorld(UserGameData& state, GameWorldID world);

/// The ids of the soldiers that can appear in the current world, in the table's order; none outside a world.
[[nodiscard]] std::vector<int> getSoldiersOfCurrentWorld(const UserGameData& state);
/// The monsters among them.
[[nodiscard]] std::vector<int> getMonstersOfCurrentWorld(const UserGameData& state);

} // namespace logic
