#pragma once

#include "Game/Layer/Online/OnlinePopUp.h"
#include "Game/Online/Services/DeleteGroupService.h"
#include "Game/Online/Services/UpdateGroupInfoService.h"

class PopUpLayer;

/// The menu of a member: look at the group, or leave it. Leaving reads the group afresh, asks, and then writes the
/// group without the player or, for its last member, deletes it. The stored group goes only once the server agrees.
class InGroupOptionLayer : public OnlinePopUp, private DeleteGroupServiceDelegate, private UpdateGroupInfoDelegate {
public:
    static Ref<InGroupOptionLayer> create() { return createNode<InGroupOptionLayer>(); }
    bool init();

private:
    void onBtnGroupInfoCallback(ButtonItem* sender);

    // Leaving, step by step.
    void onBtnLeaveGroupCallback(ButtonItem* sender);
    void onSyncGroupInfoDone(const NamedEvent& event);
    void onPopUpConfirmLeaveGroupOK(PopUpLayer* question);
    void onUpdateGroupInfoDone(bool ok, std::uint64_t version) override;
    void onDeleteGroupServiceDone(bool ok) override { finishLeaving(ok); }
    void finishLeaving(bool left);
    void onPopUpLeaveGroupSuccessDone(PopUpLayer* message);

    DeleteGroupService deleteService{this};
    UpdateGroupInfoService updateService{this};
};
