#pragma once

#include "engine/scene/GraphNode.h"

/// One page of a root scene. A page starts and stops its work in enable and disable, and chains to them.
class BaseRootChildLayer : public GraphNode {
public:
    virtual void enable() { setVisible(true); }
    virtual void disable() { setVisible(false); }
    [[nodiscard]] bool isEnable() const { return isVisible(); }
};
