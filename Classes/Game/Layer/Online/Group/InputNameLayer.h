#pragma once

#include "Game/Layer/Online/OnlinePopUp.h"

/// Asks for the name under which the other members see the player, then hands on to the group menu.
class InputNameLayer : public OnlinePopUp {
public:
    static Ref<InputNameLayer> create() { return createNode<InputNameLayer>(); }
    bool init();

private:
    void onBtnOKCallback(ButtonItem* sender);
    void onBtnCancelCallback(ButtonItem*) { clickAndHide(); }

    CustomEditBox* nameBox = nullptr;
};
