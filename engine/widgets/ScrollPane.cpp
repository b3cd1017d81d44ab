/*
 * Moves a container vertically inside a clipping view. Touch handlers drag it directly, while
 * update, run each frame, measures the finger's speed and, once the finger is gone, lets the
 * container coast and spring back to its limits. Moves made here go through moveContainer, which
 * tells the subclass and the listener when the offset differs from the last one reported. A timed
 * scroll is an action on the container, and a new touch or offset stops it.
 */
#include "engine/widgets/ScrollPane.h"

#include "engine/actions/Actions.h"
#include "engine/base/FrameScheduler.h"

#include <algorithm>

namespace {

constexpr int kScrollActionTag = 0x5c011;
constexpr float kDragThresholdPoints = 6;
constexpr float kPointsPerWheelNotch = 45;
/// The share of a finger's way that the container follows beyond its limits.
constexpr float kOverdragShare = 0.4F;
// Rates of exponential decay, per second.
constexpr float kCoastDecay = 3.5F;
// Takes over beyond the limits. At 60 frames a second about 51% of the speed is left after one
// frame, against 94% when coasting inside them.
constexpr float kOvershootDecay = 40;
constexpr float kBounceDecay = 14;
constexpr float kRestingSpeed = 8;

} // namespace

ScrollPane::ScrollPane() {
    setClipsChildren(true);
    TouchListener& listener = touchListener();
    listener.began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener.moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listener.cancelled = [this](const Touch&) { touched = false; };
    listener.wheel = [this](Vec2 location, float notches) { return onWheel(location, notches); };
    schedule("scroll", FrameScheduler::kEveryFrame, [this](float seconds) { update(seconds); });
}

Ref<ScrollPane> ScrollPane::create(Size viewSize, const Ref<GraphNode>& content) {
    auto pane = std::make_shared<ScrollPane>();
    pane->setUp(viewSize, content);
    return pane;
}

// Must run before the first frame or touch, since the handlers use the container without a check.
void ScrollPane::setUp(Size viewSize, const Ref<GraphNode>& content) {
    setContentSize(viewSize);
    container = addChild(content ? content : GraphNode::create(), 0, kNoTag);
    container->place(anchor::kBottomLeft, {});
    if (!content)
        container->setContentSize(viewSize);
}

Vec2 ScrollPane::getTopOffset() const {
    return {0, getContentSize().height - container->getBoundingBox().height};
}

float ScrollPane::clamped(float y) const {
    const float top = getTopOffset().y;
    // A pane 300 high over a container of 1000 allows -700 to 0. Over a container of 100 both
    // limits are 200, which pins it to the top and keeps the lower bound from exceeding the upper
    // one.
    return std::clamp(y, top, std::max(top, 0.0F));
}

void ScrollPane::setContentOffset(Vec2 offset) {
    container->stopAction(kScrollActionTag);
    velocity = 0;
    moveContainer(clamped(offset.y));
}

void ScrollPane::scrollTo(Vec2 offset, float seconds) {
    container->stopAction(kScrollActionTag);
    velocity = 0;
    container->runAction(act::moveTo(seconds, {0, clamped(offset.y)}), kScrollActionTag);
}

void ScrollPane::moveContainer(float y) {
    container->setPositionY(y);
    reportScroll();
}

void ScrollPane::reportScroll() {
    if (reportedY == getContentOffset().y)
        return;
    // Stored before the callbacks, so that one which sets the same offset again ends at the test
    // above instead of recursing.
    reportedY = getContentOffset().y;
    onScrolled();
    if (paneListener)
        paneListener->onPaneScrolled(*this);
}

bool ScrollPane::onTouchBegan(const Touch& touch) {
    if (touched || !isShowing() || !containsWorldPoint(touch.location))
        return false;
    container->stopAction(kScrollActionTag);
    touched = true;
    dragged = false;
    lastTouch = touch.location;
    lastFrameY = getContentOffset().y;
    velocity = 0;
    return true;
}

void ScrollPane::onTouchMoved(const Touch& touch) {
    // Until the threshold is passed lastTouch stays where the finger came down, so slow movement
    // adds up. Sideways movement counts too, and rules out a tap.
    dragged = dragged || (touch.location - lastTouch).length() > kDragThresholdPoints;
    if (!dragged)
        return;
    const float y = getContentOffset().y;
    // Beyond a limit, 10 points of finger movement shift the container by 4.
    const float step = (touch.location.y - lastTouch.y) * (y == clamped(y) ? 1 : kOverdragShare);
    lastTouch = touch.location;
    if (scrollable)
        moveContainer(y + step);
}

void ScrollPane::onTouchEnded(const Touch& touch) {
    touched = false;
    const auto point = container->getWorldTransform().unapply(touch.location);
    if (!dragged && point && containsWorldPoint(touch.location))
        onTap(*point);
}

bool ScrollPane::onWheel(Vec2 location, float notches) {
    if (!scrollable || !isShowing() || !containsWorldPoint(location))
        return false;
    // Positive notches lower the container, towards its top: 2 notches move it by 90 points.
    setContentOffset(getContentOffset() - Vec2{0, notches * kPointsPerWheelNotch});
    return true;
}

void ScrollPane::update(float seconds) {
    float y = getContentOffset().y;
    if (touched && seconds > 0) {
        // Averages the last value with this frame's speed: from rest, two frames at 600 give 300,
        // then 450. A finger held still halves it each frame, so a pause before lifting takes away
        // the coasting.
        velocity = std::lerp(velocity, (y - lastFrameY) / seconds, 0.5F);
        lastFrameY = y;
    } else if (!touched && scrollable && !container->hasAction(kScrollActionTag)) {
        velocity *= std::exp(-(y == clamped(y) ? kCoastDecay : kOvershootDecay) * seconds);
        velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity;
        y += velocity * seconds;
        // Shrinks the part beyond the limit and is 0 inside it. 20 points over become about 15.8
        // after a sixtieth of a second; under a quarter of a point it snaps to the limit.
        const float overshoot = (y - clamped(y)) * std::exp(-kBounceDecay * seconds);
        y = clamped(y) + (std::abs(overshoot) < 0.25F ? 0 : overshoot);
    }
    // Needed even when y has not changed here: a scrollTo action moves the container by itself,
    // and this call reports it.
    moveContainer(y);
}
