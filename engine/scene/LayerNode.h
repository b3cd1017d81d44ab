#pragma once

#include "engine/scene/GraphNode.h"

/// A plain node as large as the window.
class LayerNode : public GraphNode {
public:
    LayerNode();
};
