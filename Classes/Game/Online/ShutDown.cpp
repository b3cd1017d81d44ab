#include "Game/Online/ShutDown.h"

#include "Game/Online/BossBattleManager.h"
#include "Game/Online/CreateGroupManager.h"
#include "Game/Online/Http/ServicesManager.h"
#include "Game/Online/JoinGroupManager.h"
#include "Game/Online/OnlineDataManager.h"

void online::shutDown() {
    // The managers go first, since their services cancel their requests as they die.
    BossBattleManager::destroyInstance();
    CreateGroupManager::destroyInstance();
    JoinGroupManager::destroyInstance();
    OnlineDataManager::destroyInstance();
    ServicesManager::destroyInstance();
    NetClient::destroyInstance();
}
