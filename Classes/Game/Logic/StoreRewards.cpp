// The store sits below the game's rules, so its one call up into them is compiled here.

#include "Game/Logic/GameLogicManager.h"
#include "InApp/AppStoreUtil_Android.h"
#include "engine/base/Log.h"

void AppStoreUtil_Android::addRewardPoint(int points) {
    DebugLog("addRewardPoing:%01d", points);
    GameLogicManager::getInstance()->increaseCoin(points);
}
