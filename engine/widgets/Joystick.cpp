/*
 * Turns a finger's position over a round background into a vector at most 1 long, and moves the
 * thumb to match. Touches pass through offsetOf into push, which sets both velocity and thumb;
 * lifting or cancelling pushes zero.
 */
#include "engine/widgets/Joystick.h"

#include "engine/render/FrameCache.h"

#include <algorithm>

bool Joystick::init(const std::string& backgroundFile, const std::string& thumbFile) {
    thumb = addChild(ImageNode::create(FrameCache::getInstance()->loadPicture(thumbFile)));
    if (!setFrame(FrameCache::getInstance()->loadPicture(backgroundFile)) || !thumb->getFrame())
        return false;
    push({});
    TouchListener& listener = touchListener();
    listener.began = [this](const Touch& touch) {
        // The length test leaves out the corners of the rectangle, which lie outside the circle.
        const bool hit = isShowing() && containsWorldPoint(touch.location) && offsetOf(touch).length() <= 1;
        if (hit)
            push(offsetOf(touch));
        return hit;
    };
    listener.moved = [this](const Touch& touch) { push(offsetOf(touch)); };
    listener.ended = listener.cancelled = [this](const Touch&) { push({}); };
    return true;
}

Vec2 Joystick::offsetOf(const Touch& touch) const {
    const Vec2 center = getContentSize().center();
    // Half the width serves as the radius on both axes. A transform that cannot be inverted yields
    // the centre, hence a zero offset.
    return (getWorldTransform().unapply(touch.location).value_or(center) - center) / center.x;
}

void Joystick::push(Vec2 offset) {
    // Shortens what lies beyond the rim and leaves the rest: (3, 4) becomes (0.6, 0.8), while
    // (0.3, 0.4) stays.
    velocity = offset / std::max(offset.length(), 1.0F);
    const Vec2 center = getContentSize().center();
    thumb->setPosition(center + velocity * center.x);
}
