/*
 * Joining is a chain of two requests: checkJoinGroupID reads the group, onGetGroupInfoServiceDone
 * puts the player into a copy of it, and onUpdateGroupInfoDone reacts to the write. The target id
 * and the edited group are kept in members between the steps. Each way through the chain ends in
 * one report, and finishJoining stores the group before it reports success.
 */
#include "Game/Online/JoinGroupManager.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "Game/Online/OnlineEvents.h"
#include "Utils/TimerHelper.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr std::size_t kShortestIdBytes = 6;

void report(OnlineResultCode code) {
    online_event::post(online_event::kJoinGroupNoti, static_cast<int>(code));
}

} // namespace

bool JoinGroupManager::checkJoinGroupID(const std::string& groupId) {
    if (groupId.size() < kShortestIdBytes ||
        GameLogicManager::getInstance()->getOnlineRole() != OnlineMember::Role::None)
        return false;
    targetId = groupId;
    groupInfoService.sendRequest(targetId);
    return true;
}

bool JoinGroupManager::handleJoinGroupFromNativeURL(const std::string& url) {
    constexpr std::string_view kBeforeId = "/group/";
    const std::size_t mark = url.find(kBeforeId);
    const std::size_t end = url.find("/join");
    // In "/group/abcdef/join" the id starts at 7 and "/join" at 13, which gives "abcdef". An empty
    // id, or a "/join" that comes before the id, fails the last test.
    if (mark == std::string::npos || end == std::string::npos || mark + kBeforeId.size() >= end)
        return false;
    const std::string id = url.substr(0, end).substr(mark + kBeforeId.size());
    DebugLog("try to join game id %s", id.c_str());
    return checkJoinGroupID(id);
}

void JoinGroupManager::onGetGroupInfoServiceDone(const OnlineGroup* found) {
    if (!found) {
        report(OnlineResultCode::NoValidResponse);
        return;
    }
    group = *found;
    // The id asked for replaces whatever the reply held, as later reads and writes go by it.
    group.id = targetId;

    const OnlineMember& player = GameLogicManager::getInstance()->getOnlinePlayerInfo();
    auto role = OnlineMember::Role::Member;
    if (const auto listed = std::ranges::find(group.members, player.id, &OnlineMember::id);
        listed != group.members.end()) {
        // Listed under the same name, he is a member already, so nothing is written and the stored
        // boss data is not cleared.
        if (listed->name == player.name) {
            finishJoining();
            return;
        }
        // An entry under an old name is replaced by a new one with a new join time, but ownership
        // has to survive that. The role is copied here because the erase below invalidates the
        // iterator.
        if (listed->role == OnlineMember::Role::Owner)
            role = listed->role;
        group.members.erase(listed);
    }
    group.members.push_back({player.id, player.name, role, TimerHelper::getGlobalTimeInSecond()});
    // OnlineDataManager adopts a group only when its version is higher than the stored one, so the
    // change must raise it.
    ++group.version;
    updateService.sendRequest(group, group.id);
}

void JoinGroupManager::onUpdateGroupInfoDone(bool ok, std::uint64_t /*version*/) {
    if (!ok) {
        report(OnlineResultCode::JoinFailed);
        return;
    }
    // If the answer to his leaving was lost, the old group's payments are still on record and would block these.
    GameLogicManager::getInstance()->clearBossInfo();
    finishJoining();
}

void JoinGroupManager::finishJoining() {
    // Stored first, because the boss sync below takes its group from the stored data, and
    // listeners to the event may read it too.
    GameLogicManager::getInstance()->updateOnlineGroup(group);
    report(OnlineResultCode::Success);
    OnlineDataManager::getInstance()->syncBossDataInBackground();
}
