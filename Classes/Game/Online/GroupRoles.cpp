/*
 * These helpers edit or read the member list of the group they are handed and touch no stored
 * state. Ownership passes in two steps: getElderMember picks an id, and changeOwnerToElder removes
 * the old owner and promotes that id. The two functions for joining overwrite the whole record.
 */
#include "Game/Online/GroupRoles.h"

#include "Game/Model/Online/OnlineBoss.h"
#include "engine/base/Log.h"

namespace online {

OnlineMember::Role getOnlineRole(const OnlineGroup& group, const std::string& playerId) {
    OnlineMember member;
    return data::getOnlineMember(group, member, playerId) ? member.role : OnlineMember::Role::None;
}

std::string getElderMember(const OnlineGroup& group, const std::string& playerId, std::string& name) {
    std::string elderId;
    for (const OnlineMember& member : group.members) {
        // Later matches overwrite earlier ones, so the last in list order wins; JoinGroupManager
        // appends newcomers at the end. With A, B and C listed and C as playerId, the result is B.
        if (member.join_time >= 0 && member.id != playerId) {
            elderId = member.id;
            name = member.name;
        }
    }
    return elderId;
}

bool changeOwnerToElder(OnlineGroup& group, const std::string& newOwnerId) {
    // This has to come before the promotion, or the new owner would be erased along with the old
    // one.
    std::erase_if(group.members, [](const OnlineMember& member) { return member.role == OnlineMember::Role::Owner; });
    for (OnlineMember& member : group.members) {
        if (member.id == newOwnerId)
            member.role = OnlineMember::Role::Owner;
    }
    return true;
}

bool removeSelfOutOfGroup(OnlineGroup& group, const std::string& playerId) {
    auto removed = std::erase_if(group.members, [&](const OnlineMember& member) { return member.id == playerId; });
    for (; removed > 0; --removed)
        DebugLog("removing owner");
    return true;
}

void updateOnlineBossAfterJoinGroup(OnlineBoss& boss, const OnlineBoss& other) {
    boss = other;
}

void updateOnlineGroupAfterJoinGroup(OnlineGroup& group, const OnlineGroup& other, std::string name) {
    group = other;
    group.name = std::move(name);
}

} // namespace online
