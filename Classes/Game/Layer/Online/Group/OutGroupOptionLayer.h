#pragma once

#include "Game/Layer/Online/OnlinePopUp.h"

/// The menu of a player without a group: make one, or join one.
class OutGroupOptionLayer : public OnlinePopUp {
public:
    static Ref<OutGroupOptionLayer> create() { return createNode<OutGroupOptionLayer>(); }
    bool init();

private:
    void onBtnCreateGroupInfoCallback(ButtonItem* sender);
    void onBtnJoinGroupCallback(ButtonItem* sender);
};
