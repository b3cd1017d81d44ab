/*
 * Draws a coloured rectangle that claims the touches and wheel events landing on it. Set-up stores
 * colour and size and installs both handlers, and leaving the scene clears them. The two static
 * animations work on whatever node they are given, so a pop-up can move its frame while its own
 * rectangle stays still.
 */
#include "Game/Layer/Base/BasePopUpLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Text.h"
#include "engine/render/Canvas.h"
#include "engine/scene/VisibleArea.h"

Ref<BasePopUpLayer> BasePopUpLayer::create(Rgba color) {
    return create(color, VisibleArea::size().width, VisibleArea::size().height);
}

Ref<BasePopUpLayer> BasePopUpLayer::create(Rgba color, float width, float height) {
    auto popUp = std::make_shared<BasePopUpLayer>();
    return popUp->initWithColor(color, width, height) ? popUp : nullptr;
}

bool BasePopUpLayer::initWithColor(Rgba color) {
    return initWithColor(color, VisibleArea::size().width, VisibleArea::size().height);
}

bool BasePopUpLayer::initWithColor(Rgba color, float width, float height) {
    setColor(color.rgb());
    setOpacity(color.a);
    changeWidthAndHeight(width, height);
    // Goes through the virtual onTouchBegin, so an override in a derived pop-up decides about
    // touches. The wheel handler tests the rectangle directly.
    touchListener().began = [this](const Touch& touch) { return onTouchBegin(touch); };
    touchListener().wheel = [this](Vec2 location, float) { return containsWorldPoint(location); };
    return true;
}

void BasePopUpLayer::onExit() {
    touchListener().began = nullptr;
    touchListener().wheel = nullptr;
}

void BasePopUpLayer::draw(Canvas& canvas, const Brush& brush) {
    // Keeps the transform and colour of the incoming brush but puts this layer's own blend in
    // place of the brush's.
    ColorQuad::draw(canvas, {brush.toPixels, brush.color, blendFunc});
}

std::string BasePopUpLayer::getDescription() const {
    return formatText("<BasePopUpLayer | Tag = %d>", getTag());
}

void BasePopUpLayer::animateIn(GraphNode* node, std::function<void()> callback) {
    // Set before the action starts, so that the node is not seen at full size first. The easing
    // then overshoots full scale a little before it settles at 1.
    node->setScale(0);
    node->setOpacity(0);
    node->runAction(
        act::sequence(act::spawn(act::easeBackOut(act::scaleTo(kAnimationSeconds, 1)), act::fadeIn(kAnimationSeconds)),
                      act::call(std::move(callback))));
}

void BasePopUpLayer::animateOut(GraphNode* node, std::function<void()> callback) {
    node->runAction(act::sequence(act::spawn(act::scaleTo(kAnimationSeconds, 0), act::fadeOut(kAnimationSeconds)),
                                  act::call(std::move(callback))));
}
