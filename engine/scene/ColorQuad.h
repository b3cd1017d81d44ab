#pragma once

#include "engine/scene/LayerNode.h"

/// A rectangle in the node's colour and opacity, at first as large as the window.
class ColorQuad : public LayerNode {
public:
    static Ref<ColorQuad> create(Rgba color);

protected:
    void draw(Canvas& canvas, const Brush& brush) override;
};
