#pragma once

#include "Game/Model/Online/OnlineGroup.h"

struct OnlineBoss;

/// Who owns a group, who takes over and who leaves. These change only the record that they are given.
namespace online {

/// None for an id that is no member's.
[[nodiscard]] OnlineMember::Role getOnlineRole(const OnlineGroup& group, const std::string& playerId);
/// The next owner: the other member who joined last. Without one it returns "" and leaves the name untouched.
std::string getElderMember(const OnlineGroup& group, const std::string& playerId, std::string& name);
/// Takes every owner out of the group and makes the named member its owner. Always true.
bool changeOwnerToElder(OnlineGroup& group, const std::string& newOwnerId);
/// Always true.
bool removeSelfOutOfGroup(OnlineGroup& group, const std::string& playerId);

void updateOnlineBossAfterJoinGroup(OnlineBoss& boss, const OnlineBoss& other);
/// Copies the other group under the given name.
void updateOnlineGroupAfterJoinGroup(OnlineGroup& group, const OnlineGroup& other, std::string name);

} // namespace online
