#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/GraphNode.h"

/// Shows one sprite frame, anchored at its centre. Without a frame it is empty.
class ImageNode : public GraphNode {
public:
    ImageNode() { setAnchor(anchor::kCenter); }

    /// Never null: a frame that is missing is logged, and gives an empty image.
    static Ref<ImageNode> create(const std::string& frameName);
    static Ref<ImageNode> create(FrameRef frame = nullptr);

    /// Takes the frame's size and keeps the scale. A null or missing frame changes nothing and gives false;
    /// a missing name is also logged.
    bool setFrame(FrameRef picture);
    bool setFrame(const std::string& frameName);
    [[nodiscard]] const FrameRef& getFrame() const { return frame; }

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    FrameRef frame;
};
