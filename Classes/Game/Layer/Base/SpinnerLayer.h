#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"

/// The busy indicator: dims the window, takes every touch and spins in the middle.
class SpinnerLayer : public BasePopUpLayer {
public:
    static Ref<SpinnerLayer> create() { return createNode<SpinnerLayer>(); }
    bool init();
};
