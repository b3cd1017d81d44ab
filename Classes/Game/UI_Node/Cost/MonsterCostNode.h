#pragma once

#include "Game/Model/CurrencyModel.h"
#include "engine/scene/GraphNode.h"

/// A price as a row of icons and amounts: the stones, then the gold.
class MonsterCostNode : public GraphNode {
public:
    /// Null when the coin picture is missing.
    static Ref<MonsterCostNode> create() { return createNode<MonsterCostNode>(); }
    bool init();

    /// Shows the currencies whose amount is above 0.
    void update(const CostMap& price);
    /// Of the row as last laid out, with a gap at its end. The content size has no width.
    [[nodiscard]] float getWidth() const { return width; }

private:
    float width = 0;
};
