#pragma once

#include "engine/base/Geometry.h"

#include <optional>

class Renderer;

/// The surface on which the game shows.
class Window {
public:
    virtual ~Window() = default;

    [[nodiscard]] virtual Renderer& renderer() = 0;
    /// Turns the keyboard on for a text box at that place (pixels from the top left), or off.
    virtual void setTextInput(std::optional<Rect> box) = 0;
};
