#pragma once

#include "engine/base/Color.h"
#include "engine/render/SpriteFrame.h"

class GraphNode;

class OffscreenTarget {
public:
    /// Draws a node as it would show in the window, over a background, and gives the upright picture as a frame
    /// of the window's size and sharpness. Null when the device cannot. Not to be called while a frame is drawn.
    [[nodiscard]] static FrameRef capture(GraphNode& node, Rgba background);
};
