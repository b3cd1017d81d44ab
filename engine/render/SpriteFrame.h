#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

class Texture;

/// One picture: a rectangle of a texture, which the frame keeps alive.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect pixels; ///< From the texture's top left.
    Size size;   ///< In points.

    /// The pixels of a part of the picture, given in points from its bottom left.
    [[nodiscard]] Rect pixelsOf(const Rect& part) const {
        const Vec2 density{pixels.width / size.width, pixels.height / size.height};
        return {pixels.x + part.x * density.x, pixels.maxY() - part.maxY() * density.y, part.width * density.x,
                part.height * density.y};
    }
};

using FrameRef = std::shared_ptr<const SpriteFrame>;

/// Frames shown one after the other.
struct FrameAnimation {
    std::vector<FrameRef> frames;
    float secondsPerFrame = 0;
};

using AnimationRef = std::shared_ptr<const FrameAnimation>;
