/*
 * Adds a per-frame timer to the joystick that hands its velocity to the delegate, and skips frames
 * without one.
 */
#include "Game/UI_Node/JoyStickLayer.h"

#include "engine/base/FrameScheduler.h"

bool JoyStickLayer::init() {
    if (!Joystick::init("joystick_base.png", "joystick_thumb.png"))
        return false;
    schedule("report", FrameScheduler::kEveryFrame, [this](float) {
        if (delegate)
            delegate->joyStickDidUpdate(getVelocity());
    });
    return true;
}
