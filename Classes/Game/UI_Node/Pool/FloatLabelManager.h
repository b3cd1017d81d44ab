#pragma once

#include "Game/UI_Node/Pool/NodePool.h"
#include "engine/text/TextNode.h"

/// Shows gains as "+" labels that rise and fade on a parent node, without making a label for each.
class FloatLabelManager {
public:
    static constexpr int kDefaultFontSize = 15;
    static constexpr float kDefaultSeconds = 0.5F;

    explicit FloatLabelManager(GraphNode& parent);
    static std::unique_ptr<FloatLabelManager> create(GraphNode* parent) {
        return std::make_unique<FloatLabelManager>(*parent);
    }

    /// The position is in the parent's space.
    void start(const std::string& text, Vec2 position, int fontSize = kDefaultFontSize,
               float duration = kDefaultSeconds);
    void start(const std::string& text, Vec2 position, float duration) {
        start(text, position, kDefaultFontSize, duration);
    }

private:
    void invisibleLabel(TextNode& label) { pool.giveBack(label); }

    NodePool<TextNode> pool;
};
