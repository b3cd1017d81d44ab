/*
 * Takes the visible area's size once, on construction.
 */
#include "engine/scene/LayerNode.h"

#include "engine/scene/VisibleArea.h"

LayerNode::LayerNode() {
    setContentSize(VisibleArea::size());
}
