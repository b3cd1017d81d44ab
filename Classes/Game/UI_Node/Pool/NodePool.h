#pragma once

#include "engine/scene/GraphNode.h"

#include <deque>

/// Children of one parent that are used over and over, longest-rested first. It grows when all are in use.
template <class Node>
class NodePool {
public:
    using Maker = Ref<Node> (*)();

    /// The parent must be alive whenever a node is taken.
    NodePool(GraphNode& parentNode, Maker maker) : parent(parentNode), make(maker) {
        for (int i = 0; i < kInitialCount; ++i)
            grow();
    }
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    /// The nodes stay with the parent, but their actions end by calling back here, so those must not go on.
    ~NodePool() {
        for (const auto& node : all) {
            node->stopAllActions();
            node->setVisible(false);
        }
    }

    /// A node that is shown at the position, opaque and at rest.
    [[nodiscard]] Node& take(Vec2 position) {
        if (resting.empty())
            grow();
        Node& node = *resting.front();
        resting.pop_front();
        node.stopAllActions();
        node.setPosition(position);
        node.setVisible(true);
        node.setOpacity(kOpaque);
        return node;
    }

    void giveBack(Node& node) {
        node.setVisible(false);
        resting.push_back(&node);
    }

private:
    static constexpr int kInitialCount = 10;
    static constexpr int kZOrder = 100;

    void grow() { giveBack(*parent.addChild(all.emplace_back(make()), kZOrder)); }

    GraphNode& parent;
    Maker make;
    std::vector<Ref<Node>> all;
    std::deque<Node*> resting;
};
