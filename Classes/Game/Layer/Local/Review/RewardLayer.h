#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"

/// An advertisement with its button. Nothing opens it, and no offer stands behind either picture.
class RewardLayer : public BasePopUpLayer {
public:
    bool init();

private:
    void hideThis() {}
    void okButtonClicked() {}
};
