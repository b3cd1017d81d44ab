#pragma once

#include "Game/Logic/GameLogicManager.h"

/// For source files that turn to the manager in most of their functions.
inline GameLogicManager& game() {
    return *GameLogicManager::getInstance();
}
