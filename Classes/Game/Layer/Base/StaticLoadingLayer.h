#pragma once

#include "Game/Layer/Base/BasePopUpLayer.h"

/// Covers the window with the loading picture and takes every touch.
class StaticLoadingLayer : public BasePopUpLayer {
public:
    static Ref<StaticLoadingLayer> create() { return createNode<StaticLoadingLayer>(); }
    bool init();
};
