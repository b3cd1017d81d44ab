#pragma once

#include "Game/Model/Online/OnlineGroup.h"
#include "Game/Online/Services/GetGroupInfoService.h"
#include "Game/Online/Services/UpdateGroupInfoService.h"
#include "engine/base/Singleton.h"

/// Puts the player into a group: it reads the group, adds him unless he is listed already, and writes it back.
/// On success the group is stored, though not saved, and its boss is read in the background.
class JoinGroupManager final : public Singleton<JoinGroupManager>,
                               GetGroupInfoServiceDelegate,
                               UpdateGroupInfoDelegate {
public:
    /// Starts joining, which ends in online_event::kJoinGroupNoti. False, and nothing follows, for an id of fewer than
    /// six bytes and for a player who is in a group.
    [[nodiscard]] bool checkJoinGroupID(const std::string& groupId);
    /// The same for the id in a link that holds "/group/<id>/join".
    [[nodiscard]] bool handleJoinGroupFromNativeURL(const std::string& url);
    /// Ends the manager, for a caller who waits for the boss of the joined group.
    void didServiceGetBossStatusFinish(OnlineResultCode /*code*/) { destroyInstance(); }

private:
    void onGetGroupInfoServiceDone(const OnlineGroup* found) override;
    void onUpdateGroupInfoDone(bool ok, std::uint64_t version) override;
    void finishJoining();

    GetGroupInfoService groupInfoService{this};
    UpdateGroupInfoService updateService{this};
    std::string targetId;
    OnlineGroup group; ///< As it will be stored.
};
