#include "engine/sdl/BandedGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace {

using Wide = std::int64_t;
using Triangle = std::array<int, 3>;

/// Half of what the rasteriser's 32-bit product holds, for a margin.
constexpr Wide kSafeProduct = Wide{1} << 30;
/// The rasteriser's area is four times the cross product of two edges in whole pixels, which is eight times the area.
constexpr Wide kAreaPerCrossProduct = 4;
/// A triangle that lies within a box covers at most half of it.
constexpr Wide kAreaPerBox = kAreaPerCrossProduct;
/// A triangle cut by two lines leaves at most a pentagon.
constexpr std::size_t kMostPolygonCorners = 5;

/// A corner in whole pixels and whole texels, as the rasteriser works with them.
struct Corner {
    Wide x = 0;
    Wide y = 0;
    Wide u = 0;
    Wide v = 0;
    Rgba color;
};

/// Whole pixels: left and top inside, right and bottom just outside.
struct Box {
    Wide left = 0;
    Wide top = 0;
    Wide right = 0;
    Wide bottom = 0;

    [[nodiscard]] bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

/// Rounded, where the rasteriser would truncate: a corner that float arithmetic leaves a hair short of the window's
/// edge would lose the edge's row of pixels.
Corner cornerOf(const Vertex& vertex, int textureWidth, int textureHeight) {
    const auto nearest = [](float value) { return static_cast<Wide>(std::floor(value + 0.5F)); };
    const auto texel = [&nearest](float source, int size) {
        return std::clamp<Wide>(nearest(source * static_cast<float>(size)), 0, size);
    };
    return {nearest(vertex.position.x), nearest(vertex.position.y), texel(vertex.source.x, textureWidth),
            texel(vertex.source.y, textureHeight), vertex.color};
}

/// Positive when the corners turn one way, negative the other way, and zero for a line.
Wide crossProduct(const Corner& a, const Corner& b, const Corner& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Wide largestTexel(const std::array<Corner, 3>& corners) {
    Wide largest = 0;
    for (const Corner& corner : corners)
        largest = std::max({largest, corner.u, corner.v});
    return largest;
}

template <class Corners>
Box boxOf(const Corners& corners) {
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Corner& corner : corners) {
        box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
               std::max(box.bottom, corner.y)};
    }
    return box;
}

Wide floorDivide(Wide numerator, Wide denominator) {
    return numerator >= 0 ? numerator / denominator : -((denominator - 1 - numerator) / denominator);
}

/// Halves round up. The denominator is positive.
Wide nearest(Wide numerator, Wide denominator) {
    return floorDivide(2 * numerator + denominator, 2 * denominator);
}

/// Where the row crosses an edge that passes it. It is worked out from the edge's upper end, so that two triangles
/// that share the edge find the same point, whichever way round each of them names it.
Corner crossing(const Corner& one, const Corner& other, Wide row) {
    const bool oneIsUpper = std::tie(one.y, one.x) < std::tie(other.y, other.x);
    const Corner& upper = oneIsUpper ? one : other;
    const Corner& lower = oneIsUpper ? other : one;
    const Wide along = row - upper.y;
    const Wide span = lower.y - upper.y;
    const auto at = [along, span](Wide from, Wide to) { return from + nearest((to - from) * along, span); };
    const auto channel = [&at](std::uint8_t from, std::uint8_t to) { return static_cast<std::uint8_t>(at(from, to)); };
    return {at(upper.x, lower.x),
            row,
            at(upper.u, lower.u),
            at(upper.v, lower.v),
            {channel(upper.color.r, lower.color.r), channel(upper.color.g, lower.color.g),
             channel(upper.color.b, lower.color.b), channel(upper.color.a, lower.color.a)}};
}

/// A convex polygon, small enough to stay off the heap.
struct Polygon {
    std::array<Corner, kMostPolygonCorners> corners;
    std::size_t count = 0;

    void add(const Corner& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }
    [[nodiscard]] std::span<const Corner> all() const { return {corners.data(), count}; }
};

/// The part of a triangle between two rows, turning the same way as the triangle.
Polygon band(const std::array<Corner, 3>& triangle, Wide top, Wide bottom) {
    Polygon polygon;
    for (std::size_t side = 0; side < triangle.size(); ++side) {
        const Corner& from = triangle[side];
        const Corner& to = triangle[(side + 1) % triangle.size()];
        if (from.y >= top && from.y <= bottom)
            polygon.add(from);
        const bool down = from.y < to.y;
        for (const Wide row : down ? std::array{top, bottom} : std::array{bottom, top}) {
            if (std::min(from.y, to.y) < row && row < std::max(from.y, to.y))
                polygon.add(crossing(from, to, row));
        }
    }
    return polygon;
}

/// SDL takes no source beyond the texture's edges, and truncates the rest: with the half added, that gives back the
/// whole texel.
float sourceOf(Wide texel, int textureSize) {
    constexpr float kHalf = 0.5F;
    return texel >= textureSize ? 1 : (static_cast<float>(texel) + kHalf) / static_cast<float>(textureSize);
}

/// The software renderer's own test of whether it copies two triangles in a row as one rectangle: they share two
/// corners, the second one's top left and bottom right as it finds them span an upright rectangle that the other
/// corner of each lies on, and all four have one colour.
bool copiedAsRectangle(const Triangle& first, const Triangle& second, std::span<const Vertex> vertices) {
    const auto shared =
        std::ranges::count_if(first, [&second](int index) { return std::ranges::count(second, index); });
    if (shared != 2)
        return false;
    const auto at = [&vertices](int index) { return vertices[static_cast<std::size_t>(index)].position; };
    const auto [k0, k1, k2] = second;
    const Vec2 p0 = at(k0);
    const Vec2 p1 = at(k1);
    const Vec2 p2 = at(k2);
    const int topLeft = (p0.x <= p1.x && p0.y <= p1.y) ? (p0.x <= p2.x && p0.y <= p2.y ? k0 : k2)
                                                       : (p1.x <= p2.x && p1.y <= p2.y ? k1 : k2);
    const int bottomRight = (p0.x >= p1.x && p0.y >= p1.y) ? (p0.x >= p2.x && p0.y >= p2.y ? k0 : k2)
                                                           : (p1.x >= p2.x && p1.y >= p2.y ? k1 : k2);
    const auto third = [topLeft, bottomRight](const Triangle& triangle) {
        const auto found = std::ranges::find_if(
            triangle, [topLeft, bottomRight](int index) { return index != topLeft && index != bottomRight; });
        return found != triangle.end() ? *found : triangle.back();
    };
    const Vec2 low = at(topLeft);
    const Vec2 high = at(bottomRight);
    const auto onRectangle = [low, high](Vec2 corner) {
        return (low.x == corner.x && high.y == corner.y) || (low.y == corner.y && high.x == corner.x);
    };
    const int ownThird = third(second);
    const int otherThird = third(first);
    if (!onRectangle(at(ownThird)) || !onRectangle(at(otherThird)))
        return false;
    const auto colorOf = [&vertices](int index) { return vertices[static_cast<std::size_t>(index)].color; };
    const Rgba color = colorOf(topLeft);
    return colorOf(bottomRight) == color && colorOf(ownThird) == color && colorOf(otherThird) == color;
}

/// Marks the triangles that the software renderer copies as rectangles, pairing them as greedily as it does.
std::vector<bool> rectangles(const std::vector<Triangle>& triangles, std::span<const Vertex> vertices) {
    std::vector<bool> copied(triangles.size());
    bool previousIsSingle = false; ///< The one before is a triangle of no pair so far.
    for (std::size_t next = 0; next < triangles.size(); ++next) {
        if (previousIsSingle && copiedAsRectangle(triangles[next - 1], triangles[next], vertices)) {
            copied[next - 1] = true;
            copied[next] = true;
            previousIsSingle = false;
        } else {
            previousIsSingle = true;
        }
    }
    return copied;
}

class Builder {
public:
    Builder(std::span<const Vertex> vertices, int textureWidth, int textureHeight)
        : source(vertices), width(textureWidth), height(textureHeight) {}

    /// As they were, but for their numbers.
    void addAsTheyAre(std::span<const Triangle> triangles) {
        std::vector<std::pair<int, int>> renumbered;
        for (const Triangle& triangle : triangles) {
            for (const int index : triangle) {
                auto known = std::ranges::find(renumbered, index, &std::pair<int, int>::first);
                if (known == renumbered.end()) {
                    renumbered.emplace_back(index, static_cast<int>(result.vertices.size()));
                    result.vertices.push_back(source[static_cast<std::size_t>(index)]);
                    known = std::prev(renumbered.end());
                }
                result.indices.push_back(known->second);
            }
        }
    }

    /// As a fan around its first corner, without the pieces that cover nothing. Each piece has corners of its own:
    /// the software renderer takes two triangles in a row that share two corners for a rectangle more often than
    /// they are one, and then copies a rectangle in place of the two.
    void add(const Polygon& polygon) {
        const std::span<const Corner> corners = polygon.all();
        for (std::size_t next = 2; next < corners.size(); ++next) {
            if (crossProduct(corners[0], corners[next - 1], corners[next]) == 0)
                continue;
            for (const Corner* corner : {&corners[0], &corners[next - 1], &corners[next]}) {
                result.indices.push_back(static_cast<int>(result.vertices.size()));
                result.vertices.push_back(vertexOf(*corner));
            }
        }
    }

    BandedGeometry result;

private:
    [[nodiscard]] Vertex vertexOf(const Corner& corner) const {
        return {{static_cast<float>(corner.x), static_cast<float>(corner.y)},
                corner.color,
                {sourceOf(corner.u, width), sourceOf(corner.v, height)}};
    }

    std::span<const Vertex> source;
    int width;
    int height;
};

} // namespace

std::optional<BandedGeometry> BandedGeometry::cut(std::span<const Vertex> vertices, std::span<const int> indices,
                                                  int textureWidth, int textureHeight, const Rect& clip) {
    std::vector<Triangle> triangles;
    triangles.reserve(indices.size() / 3);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
        triangles.push_back({indices[first], indices[first + 1], indices[first + 2]});
    const std::vector<bool> copied = rectangles(triangles, vertices);

    const auto clipLeft = static_cast<int>(clip.x);
    const auto clipTop = static_cast<int>(clip.y);
    const Box clipBox{clipLeft, clipTop, clipLeft + static_cast<int>(clip.width),
                      clipTop + static_cast<int>(clip.height)};
    const auto cornersOf = [&](const Triangle& triangle) {
        std::array<Corner, 3> corners;
        std::ranges::transform(triangle, corners.begin(), [&](int index) {
            return cornerOf(vertices[static_cast<std::size_t>(index)], textureWidth, textureHeight);
        });
        return corners;
    };
    // Pieces are made of those that cover something within the clip.
    const auto drawn = [&clipBox](const std::array<Corner, 3>& corners, const Box& box) {
        return crossProduct(corners[0], corners[1], corners[2]) != 0 && box.overlaps(clipBox);
    };
    // A triangle that would overflow counts even where it lies outside the clip: the rasteriser truncates its
    // corners, and may draw a column of it after all. The bands allow for those that are drawn.
    bool overflows = false;
    Wide widest = 0;
    Wide largest = 0;
    for (std::size_t next = 0; next < triangles.size(); ++next) {
        if (copied[next])
            continue;
        const std::array<Corner, 3> corners = cornersOf(triangles[next]);
        const Box box = boxOf(corners);
        const Wide texel = largestTexel(corners);
        overflows =
            overflows ||
            kAreaPerCrossProduct * std::abs(crossProduct(corners[0], corners[1], corners[2])) * texel >= kSafeProduct;
        if (!drawn(corners, box))
            continue;
        widest = std::max(widest, box.right - box.left);
        largest = std::max(largest, texel);
    }
    if (!overflows)
        return std::nullopt;

    Builder builder(vertices, textureWidth, textureHeight);
    const Wide perRow = kAreaPerBox * widest * largest;
    const Wide height = perRow > 0 ? std::max<Wide>(1, kSafeProduct / perRow) : 1;
    builder.result.bandHeight = static_cast<int>(height);
    for (std::size_t next = 0; next < triangles.size(); ++next) {
        if (copied[next]) {
            builder.addAsTheyAre(std::span(triangles).subspan(next++, 2));
            continue;
        }
        const std::array<Corner, 3> corners = cornersOf(triangles[next]);
        const Box box = boxOf(corners);
        if (!drawn(corners, box))
            continue;
        const Wide top = std::max(box.top, clipBox.top);
        const Wide bottom = std::min(box.bottom, clipBox.bottom);
        for (Wide row = floorDivide(top, height) * height; row < bottom; row += height) {
            const Polygon piece = band(corners, row, row + height);
            if (piece.count >= 3 && boxOf(piece.all()).overlaps(clipBox))
                builder.add(piece);
        }
    }
    return std::move(builder.result);
}
