#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <span>

/// One finger, or the mouse while its button is down.
struct Touch {
    int id = 0;
    Vec2 location; ///< In the scene's space.
};

/// Follows the touches that it claims as they begin, and swallows them: they go to no listener below. Any callback
/// may be empty.
struct TouchListener {
    /// Returns true to claim the touch.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// The mouse wheel at a location, in notches, up being positive. Returns true to keep it from those below.
    std::function<bool(Vec2, float)> wheel;
    bool enabled = true;
};

/// Gets the touches that no TouchListener swallowed, never an empty list. Any callback may be empty.
struct MultiTouchListener {
    using Callback = std::function<void(std::span<const Touch>)>;

    Callback began;
    /// Also for cancelled touches.
    Callback ended;
    bool enabled = true;
};
