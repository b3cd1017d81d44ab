#pragma once

#include "engine/scene/ImageNode.h"

/// A frame cut in nine, so that it takes any content size and keeps its corners.
class SliceImage : public ImageNode {
public:
    /// The cap rectangle is the part that stretches, in points from the frame's top left.
    static Ref<SliceImage> create(const std::string& frameName, const Rect& capRect);

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    Rect cap;
};
