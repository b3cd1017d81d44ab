#pragma once

#include "engine/base/Geometry.h"

#include <optional>

/// An affine map of the plane: a point goes to origin + x · xAxis + y · yAxis.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    [[nodiscard]] Vec2 apply(Vec2 point) const { return origin + turn(point); }
    /// Maps an offset, which the origin does not move.
    [[nodiscard]] Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    /// The upright rectangle around the mapped one.
    [[nodiscard]] Rect bounds(const Rect& rect) const;
    /// The point that maps to the given one; nothing when a scale of 0 has flattened the plane.
    [[nodiscard]] std::optional<Vec2> unapply(Vec2 point) const;
    [[nodiscard]] bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// First the inner map, then this one.
    Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }
};
