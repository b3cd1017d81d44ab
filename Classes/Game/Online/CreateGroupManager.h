#pragma once

#include "Game/Model/Online/OnlineGroup.h"
#include "Game/Online/Services/CreateGroupService.h"
#include "Game/Online/Services/UpdateGroupInfoService.h"
#include "engine/base/Singleton.h"

/// Makes a group with the player as its owner: it asks the server for an id, then writes the group with that id.
/// It destroys itself after the second reply. When the first request fails it stays, and keeps the name.
class CreateGroupManager final : public Singleton<CreateGroupManager>,
                                 CreateGroupServiceDelegate,
                                 UpdateGroupInfoDelegate {
public:
    /// Ends in online_event::kCreateGroupDone. The group is stored after that event, and left to the next save.
    void createGroup(const std::string& name);

    [[nodiscard]] const std::string& getGroupName() const { return group.name; }
    /// "" until the server has answered.
    [[nodiscard]] const std::string& getGroupID() const { return group.id; }

private:
    void didServiceCreateGroupFinish(const std::string& id) override;
    void onUpdateGroupInfoDone(bool ok, std::uint64_t version) override;

    CreateGroupService createService{this};
    UpdateGroupInfoService updateService{this};
    OnlineGroup group; ///< Its one member is the player.
};
