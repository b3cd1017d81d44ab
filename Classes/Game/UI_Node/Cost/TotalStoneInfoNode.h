#pragma once

#include "Game/Model/CurrencyModel.h"
#include "engine/scene/GraphNode.h"

/// A framed grid of the five stones with the count held of each.
class TotalStoneInfoNode : public GraphNode {
public:
    static Ref<TotalStoneInfoNode> create(const Size& size) { return createNode<TotalStoneInfoNode>(size); }
    bool init(const Size& size);

    void update(const CostMap& wallet);
};
