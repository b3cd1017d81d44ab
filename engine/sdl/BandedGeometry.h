#pragma once

#include "engine/render/Renderer.h"

#include <optional>
#include <span>
#include <vector>

/// One textured draw call, made safe for SDL's software rasteriser.
///
/// That rasteriser keeps positions with one bit below the pixel, so the area that it works with is eight times a
/// triangle's area in pixels, and it multiplies a corner's texel coordinate by that area in 32 bits. Where the product
/// reaches 2^31 it wraps, and the triangle shows pixels from elsewhere in the picture or reads outside it. So such a
/// call is cut along horizontal lines, the same lines for each of its triangles: neighbours then meet at the same
/// points, which leaves no seam between them. Pairs of triangles that the software renderer copies as a rectangle
/// are left whole, since a copy multiplies nothing. The pieces' corners lie on whole pixels and texels.
struct BandedGeometry {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    int bandHeight = 0; ///< In pixels, from the target's top.

    /// Nothing when the call can go as it is. The texture's size is in pixels. The clip is the target's rectangle
    /// that drawing is narrowed to, and pieces that fall wholly outside it are left out.
    [[nodiscard]] static std::optional<BandedGeometry> cut(std::span<const Vertex> vertices,
                                                           std::span<const int> indices, int textureWidth,
                                                           int textureHeight, const Rect& clip);
};
