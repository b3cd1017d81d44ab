#pragma once

#include "engine/scene/LayerNode.h"

class ButtonItem;

/// A layer that takes every touch that nothing above it wants, wherever it falls, while it is in the scene.
class ModalLayer : public LayerNode {
public:
    ModalLayer();

    /// The handler for a derived screen's close button: removes the layer.
    virtual void menuCloseCallBack(ButtonItem* sender);
};
