/*
 * Claims every touch and wheel event, wherever it falls, through handlers installed on
 * construction.
 */
#include "Game/Layer/Base/ModalLayer.h"

ModalLayer::ModalLayer() {
    touchListener().began = [](const Touch&) { return true; };
    touchListener().wheel = [](Vec2, float) { return true; };
}

void ModalLayer::menuCloseCallBack(ButtonItem*) {
    removeFromParent();
}
