#pragma once

#include "engine/base/Geometry.h"

/// A point of whole coordinates between two corners, both included; x is drawn first. Along an axis that has no
/// room, as in a very flat window, it is the middle.
[[nodiscard]] Vec2 randomWholePoint(Vec2 low, Vec2 high);
