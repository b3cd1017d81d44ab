#pragma once

#include "engine/actions/Tween.h"
#include "engine/base/Color.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

/// The timed actions. Durations are in seconds and may be 0. Each starts from the state in which it finds the node.
namespace act {

using TweenAction = std::unique_ptr<Tween>;

/// Moves add to the present position, so they combine with each other and with setPosition.
TweenAction moveBy(float seconds, Vec2 offset);
TweenAction moveTo(float seconds, Vec2 target);
/// Moves in a number of arcs of that height.
TweenAction jumpTo(float seconds, Vec2 target, float height, int jumps);
TweenAction scaleTo(float seconds, float scale);
TweenAction scaleTo(float seconds, float scaleX, float scaleY);
/// Clockwise.
TweenAction rotateBy(float seconds, float degrees);
TweenAction fadeTo(float seconds, std::uint8_t opacity);
TweenAction fadeIn(float seconds);
TweenAction fadeOut(float seconds);
TweenAction tintTo(float seconds, Color color);
/// Ends with the visibility that it found.
TweenAction blink(float seconds, int times);
/// For a ProgressNode.
TweenAction progress(float seconds, float fromPercent, float toPercent);
/// For an ImageNode, which keeps the last frame. A null or empty animation takes no time.
TweenAction animate(AnimationRef animation);
TweenAction delay(float seconds);

/// Starts slowly: the way gone is the time gone to the power of the rate.
TweenAction easeIn(TweenAction tween, float rate);
/// Overshoots a little and settles.
TweenAction easeBackOut(TweenAction tween);

/// An empty function does nothing.
Action call(std::function<void()> function);
Action show();
Action removeSelf();

/// Each step gets the time that the one before left over, so a call runs in the frame in which that one ends.
/// When a step stops the sequence or removes its node, the instant steps right behind it still run.
Action sequence(std::vector<Action> steps);
/// Runs its parts side by side, and ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <class... Steps>
std::vector<Action> listOf(std::unique_ptr<Steps>... steps) {
    std::vector<Action> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <class... Steps>
Action sequence(std::unique_ptr<Steps>... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <class... Parts>
Action spawn(std::unique_ptr<Parts>... parts) {
    return spawn(listOf(std::move(parts)...));
}

/// A delay, then a call.
Action after(float seconds, std::function<void()> function);

} // namespace act
