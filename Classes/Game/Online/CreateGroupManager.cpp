/*
 * Creates an online group in two chained requests that share the group member. createGroup fills
 * it without an id, the first reply adds the id and sends it again, and the second reply ends the
 * manager and stores the result.
 */
#include "Game/Online/CreateGroupManager.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Online/OnlineEvents.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/TimerHelper.h"

void CreateGroupManager::createGroup(const std::string& name) {
    GameLogicManager& game = *GameLogicManager::getInstance();
    const OnlineMember owner{getNativeUUID(), game.getOnlinePlayerInfo().name, OnlineMember::Role::Owner,
                             TimerHelper::getGlobalTimeInSecond()};
    // The owner is the first and only member, which the last step relies on when it updates the
    // player.
    group = {.id = "", .name = name, .version = 1, .members = {owner}};
    createService.sendRequest(group, game.getOnlineBoss());
}

void CreateGroupManager::didServiceCreateGroupFinish(const std::string& id) {
    if (id.empty()) {
        online_event::post(online_event::kCreateGroupDone, "");
        return;
    }
    group.id = id;
    // The second write goes out as version 2.
    ++group.version;
    updateService.sendRequest(group, id);
}

void CreateGroupManager::onUpdateGroupInfoDone(bool ok, std::uint64_t /*version*/) {
    // The manager goes first, so that a listener may start another creation.
    const OnlineGroup created = std::move(group);
    // From here on only the local copy may be used, since the members are gone.
    destroyInstance();

    // An empty id tells listeners of failure, and the stored group and player then stay unchanged.
    online_event::post(online_event::kCreateGroupDone, ok ? created.id : "");
    if (ok) {
        GameLogicManager::getInstance()->updateOnlineGroup(created);
        GameLogicManager::getInstance()->updateOnlinePlayer(created.members.front());
    }
}
