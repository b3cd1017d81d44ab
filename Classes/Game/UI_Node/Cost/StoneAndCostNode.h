#pragma once

#include "Game/Model/CurrencyModel.h"
#include "engine/scene/ImageNode.h"

class TextNode;

/// A currency's icon with an amount to its right.
class StoneAndCostNode : public ImageNode {
public:
    /// Null when the coin picture is missing.
    static Ref<StoneAndCostNode> create() { return createNode<StoneAndCostNode>(); }
    bool init();

    /// EXP has no icon: it reports an assertion and changes nothing.
    void update(CurrencyType type, double amount);

    /// These two take in the label. To the engine, which draws and anchors it, the node is the icon alone.
    [[nodiscard]] Size getContentSize() const;
    [[nodiscard]] Rect getBoundingBox() const;
    [[nodiscard]] TextNode* getLabel() const { return label; }

private:
    TextNode* label = nullptr;
};
