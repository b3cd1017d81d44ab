#pragma once

#include "Game/Model/Player/UserGameData.h"

/// A player in the last world who owns every fellow and monster, has one item of each kind running, and is in a group
/// of five that has made thirty attacks. It reads the tables and the wall clock.
[[nodiscard]] UserGameData makeLateGame();
