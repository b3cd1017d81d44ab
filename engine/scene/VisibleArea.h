#pragma once

#include "engine/base/Geometry.h"

/// The part of the scene that the window shows, in points. It starts at (0, 0) and is fixed from start-up on.
class VisibleArea {
public:
    [[nodiscard]] static Size size();
    [[nodiscard]] static Rect rect() { return {0, 0, size().width, size().height}; }
    [[nodiscard]] static Vec2 center() { return size().center(); }
    /// A corner or the middle of an edge, named by its anchor.
    [[nodiscard]] static Vec2 at(Vec2 place) { return rect().at(place); }
};
