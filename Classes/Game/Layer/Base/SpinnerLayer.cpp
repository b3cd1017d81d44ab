/*
 * Sets up a pop-up layer with one picture in the middle of the visible area, which plays its
 * frames in an endless loop.
 */
#include "Game/Layer/Base/SpinnerLayer.h"

#include "Game/Object/Animation/AnimateCreator.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/VisibleArea.h"

namespace {
constexpr int kIndicatorZOrder = 100;
constexpr int kFrameCount = 12;
constexpr float kSecondsPerFrame = 0.1F;
} // namespace

bool SpinnerLayer::init() {
    if (!BasePopUpLayer::init())
        return false;
    auto* indicator = addChild(ImageNode::create("indicator-1.png"), kIndicatorZOrder);
    indicator->setPosition(VisibleArea::center());
    // Twelve frames of 0.1 seconds each make one round of 1.2 seconds.
    indicator->runAction(
        act::repeatForever(AnimateCreator::createAnimate("indicator-%d.png", 1, kFrameCount, kSecondsPerFrame)));
    return true;
}
