#pragma once

#include "Game/Layer/Online/OnlinePopUp.h"

class PopUpLayer;

/// Takes the id of an existing group and joins it.
class JoinGroupLayer : public OnlinePopUp {
public:
    static Ref<JoinGroupLayer> create() { return createNode<JoinGroupLayer>(); }
    bool init();

private:
    void onBtnJoinCallback(ButtonItem* sender);
    void onBtnCancelCallback(ButtonItem* sender);
    void onJoinServiceDone(const NamedEvent& event);
    void onPopUpNotiJoinSuccessDoneCallback(PopUpLayer* message);

    CustomEditBox* idBox = nullptr;
};
