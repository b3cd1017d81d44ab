/*
 * Once the base layer is set up, sizes one picture to the whole visible area and centres it there.
 */
#include "Game/Layer/Base/StaticLoadingLayer.h"

#include "engine/scene/ImageNode.h"
#include "engine/scene/VisibleArea.h"

bool StaticLoadingLayer::init() {
    if (!BasePopUpLayer::init())
        return false;
    auto* picture = addChild(ImageNode::create("back_loading.png"));
    picture->setContentSize(VisibleArea::size());
    picture->setPosition(VisibleArea::center());
    return true;
}
