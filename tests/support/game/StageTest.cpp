/*
 * Prepares a stage with the common sheets and a game moved to its first world, and discards the
 * game's singletons afterwards.
 */
#include "support/game/StageTest.h"

#include "Game/Layer/Base/SceneManager.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "Game/Object/Animation/ObjectManager.h"

void StageTest::SetUp() {
    openStage({"main_common_1", "main_local_1", "main_local_3"});
    GameLogicManager::getInstance()->moveToWorld(GameWorldID::World2);
}

// Runs before ScreenTest's destructor shuts the runner down.
StageTest::~StageTest() {
    SceneManager::destroyInstance();
    ObjectManager::destroyInstance();
    GameLogicManager::destroyInstance();
    ModelManager::purgeManager();
}
