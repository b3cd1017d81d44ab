#include "Game/UI_Node/Theme.h"

namespace theme {

Ref<SliceImage> makePanel(const PanelStyle& style, Size size) {
    auto panel = SliceImage::create(style.frameName, style.capRect);
    panel->setContentSize(size);
    panel->setCascadeOpacity(true);
    return panel;
}

void fitToWidth(GraphNode& node, float maxWidth) {
    const float width = node.getContentSize().width;
    node.setScale(width > maxWidth ? maxWidth / width : 1);
}

} // namespace theme
