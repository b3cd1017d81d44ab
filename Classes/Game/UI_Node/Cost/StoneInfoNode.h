#pragma once

#include "Game/Model/CurrencyModel.h"
#include "engine/scene/GraphNode.h"

/// One line with a stone's icon, its name and the count held.
class StoneInfoNode : public GraphNode {
public:
    enum Tag { kIconTag, kNameTag, kCountTag };

    static Ref<StoneInfoNode> create(const Size& size) { return createNode<StoneInfoNode>(size); }
    bool init(const Size& size);

    void update(CurrencyType type, double amount);
};
