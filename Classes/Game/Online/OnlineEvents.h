#pragma once

#include "Game/Online/OnlineResultCode.h"
#include "engine/base/Variant.h"

/// The named events of the online client, each posted from inside a reply of the server.
///
/// A fight report is a map of "win" and the player's share as logic::getRewardFromMultiBoss gives it. A lock report
/// adds "remain_time" (seconds), "before_hp" and "after_hp", and its "last_player_id" is the member now fighting.
namespace online_event {

/// No payload; also after a failed read.
inline constexpr const char* kGetGroupInfo = "get_group_info";
/// A map with "code". Success adds "boss_id", BossChanged a fight report, Locked a lock report and "attack_history".
inline constexpr const char* kGetOnlineBossInfo = "get_onlineboss_info";
/// A map with "code". Locked adds a lock report, without the hit points when it is a win.
inline constexpr const char* kOnlineBossStart = "online_boss_start";
/// None when the boss is unchanged or the read failed, a fight report when it was beaten, else an empty map.
inline constexpr const char* kSyncStatusDone = "sync_status_done";
/// No payload; also after a failed read.
inline constexpr const char* kSyncGroupInfoDone = "sync_group_info_done";
/// string: the new group's id, or "" on failure.
inline constexpr const char* kCreateGroupDone = "create_group_done";
/// int: Success, JoinFailed or NoValidResponse.
inline constexpr const char* kJoinGroupNoti = "join_group_noti";

void post(const char* name, Variant payload);
void post(const char* name);
/// Posts the map with the code added as "code".
void post(const char* name, OnlineResultCode code, VariantMap report);
/// The "code" of such a map.
[[nodiscard]] OnlineResultCode codeOf(const VariantMap& report);

} // namespace online_event
