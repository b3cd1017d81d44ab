#pragma once

#include "engine/scene/ImageNode.h"

/// Shows a percentage of a picture.
class ProgressNode : public ImageNode {
public:
    enum class Type {
        Bar,           ///< Fills from the left.
        Radial,        ///< Fills clockwise from 12 o'clock, around the centre.
        RadialReversed ///< Fills counter-clockwise.
    };

    /// Starts at 0 percent.
    static Ref<ProgressNode> create(FrameRef frame, Type type);

    [[nodiscard]] float getPercentage() const { return percentage; }
    /// Held within 0 to 100.
    void setPercentage(float percent);

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    Type type = Type::Bar;
    float percentage = 0;
};
