#pragma once

#include "Game/UI_Node/Pool/NodePool.h"
#include "engine/scene/ImageNode.h"

/// Shows hit effects on a parent node without making a sprite for each.
class EffectManager {
public:
    static constexpr float kDefaultFadeSeconds = 0.3F;

    explicit EffectManager(GraphNode& parent);
    static std::unique_ptr<EffectManager> create(GraphNode* parent) { return std::make_unique<EffectManager>(*parent); }

    /// The position is in the parent's space.
    void start(Vec2 position, float fadeDuration = kDefaultFadeSeconds);

private:
    void invisibleEffect(ImageNode& effect) { pool.giveBack(effect); }

    NodePool<ImageNode> pool;
};
