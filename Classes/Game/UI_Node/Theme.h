#pragma once

#include "engine/scene/SliceImage.h"

class ButtonItem;

/// The fonts, frames and text fitting that all screens share.
namespace theme {

inline constexpr const char* kRegularFont = "fonts/PixelMplus12-Regular.ttf";
inline constexpr const char* kBoldFont = "fonts/PixelMplus12-Bold.ttf";

/// The dark of the art's own outlines.
inline constexpr Color kInk{0x2b, 0x1b, 0x3d};

/// A frame picture with the part of it that stretches.
struct PanelStyle {
    const char* frameName;
    Rect capRect;
};

inline constexpr PanelStyle kDialogPanel{"main_frame_1.png", {13, 12, 6.5F, 12}};
inline constexpr PanelStyle kInsetPanel{"main_frame_2.png", {6.5F, 6, 8.5F, 10.5F}};
inline constexpr PanelStyle kHudPanel{"main_frame_5.png", {11, 11, 10, 10}};

/// Anchored at its centre. Its children fade with it.
[[nodiscard]] Ref<SliceImage> makePanel(const PanelStyle& style, Size size);

/// Shows the node at its natural size, or as much smaller as it takes to be no wider than the limit.
void fitToWidth(GraphNode& node, float maxWidth);

/// Widens a picture that is painted for an upright window, so that it spans a wide one too.
void stretchToWindowWidth(GraphNode& picture);

/// A picture in the middle of the window, stretched to its height. In a wide window it fills the width, too.
[[nodiscard]] Ref<ImageNode> makeBackdrop(const std::string& frameName);

/// The pages are laid out for 320 × 572 points. This is how much their parts shrink in a lower window.
[[nodiscard]] float lowWindowScale();
/// The scale of what stands on a painted map, which follows the window's tighter side.
[[nodiscard]] float mapScale();

/// Enables a button, or disables it and turns it grey.
void setAvailable(ButtonItem& button, bool available);

} // namespace theme
