/*
 * Makes panels and backdrops and works out how nodes scale to the window. The scales are computed
 * from the window's size at the time of the call, so a node already scaled does not follow a later
 * change.
 */
#include "Game/UI_Node/Theme.h"

#include "engine/scene/VisibleArea.h"
#include "engine/widgets/ButtonItem.h"

#include <algorithm>

namespace theme {
namespace {
constexpr Size kLayoutSize{320, 572};
}

Ref<SliceImage> makePanel(const PanelStyle& style, Size size) {
    auto panel = SliceImage::create(style.frameName, style.capRect);
    panel->setContentSize(size);
    panel->setCascadeOpacity(true);
    return panel;
}

void fitToWidth(GraphNode& node, float maxWidth) {
    const float width = node.getContentSize().width;
    // A width of 200 with a limit of 160 gives 0.8. Narrower content gets 1, which undoes an
    // earlier shrink.
    node.setScale(width > maxWidth ? maxWidth / width : 1);
}

void stretchToWindowWidth(GraphNode& picture) {
    if (const float width = picture.getContentSize().width; width > 0 && width < VisibleArea::size().width)
        picture.setScale(VisibleArea::size().width / width, picture.getScale().y);
}

Ref<ImageNode> makeBackdrop(const std::string& frameName) {
    auto backdrop = ImageNode::create(frameName);
    backdrop->setPosition(VisibleArea::center());
    // The height comes first, because stretchToWindowWidth keeps the vertical scale it finds.
    if (const float height = backdrop->getContentSize().height; height > 0)
        backdrop->setScale(1, VisibleArea::size().height / height);
    stretchToWindowWidth(*backdrop);
    return backdrop;
}

float lowWindowScale() {
    return std::min(VisibleArea::size().height / kLayoutSize.height, 1.0F);
}

float mapScale() {
    // Unlike lowWindowScale, this can exceed 1: a window of 640 × 1144 gives 2.
    return std::min(VisibleArea::size().width / kLayoutSize.width, VisibleArea::size().height / kLayoutSize.height);
}

void setAvailable(ButtonItem& button, bool available) {
    button.setEnabled(available);
    button.setColor(available ? color::kWhite : color::kGray);
}

} // namespace theme
