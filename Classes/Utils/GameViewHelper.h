#pragma once

#include "engine/base/Geometry.h"

class TextNode;

/// What layouts need to know of the screen.
class GameViewHelper {
public:
    /// The window's size over 320 × 480, or over 480 × 320 when it is not upright.
    [[nodiscard]] static Vec2 getBGScaleRate();
    /// The points kept free for the host's banner.
    [[nodiscard]] static float getAdHeight() { return 50; }
    [[nodiscard]] static bool isOrientationPortrait();
    /// Points a device pixel, as the first call found it.
    [[nodiscard]] static Vec2 getNativeScreenScale();
    /// Cuts the size to a whole number.
    static void changeLabelTTFFontSize(TextNode& label, float size);
};
