/*
 * Each factory nests two functions. The outer one runs when the tween begins and captures the
 * node's state at that moment; the inner one sets the node for a fraction t. A repeated tween
 * calls the outer one again, so each round starts from where the last one left the node. Position
 * changes go through follow and add up, while the others write absolute values, so of two fades on
 * one node the later write wins. An easing can carry t past 1 on the way.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressNode.h"

#include <algorithm>

namespace act {
namespace {

TweenAction tween(float seconds, Tween::Begin begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

/// Rounds towards the start, so that a node that has faded to 0 has also ended its fade.
std::uint8_t blendByte(std::uint8_t from, std::uint8_t to, float fraction) {
    // The cast cuts towards zero: from 255 to 0 at 0.999 the change is -254, which leaves 1.
    const auto change = static_cast<int>(static_cast<float>(to - from) * fraction);
    // An overshooting easing needs the clamp: from 0 to 255 at 1.1 would give 280.
    return static_cast<std::uint8_t>(std::clamp(from + change, 0, 255));
}

/// Follows a path of offsets from the start. Whatever else moves the node meanwhile moves the start with it;
/// otherwise the start stays exact, so that many small steps do not drift.
Tween::Apply follow(GraphNode& node, std::function<Vec2(float)> path) {
    return [&node, path = std::move(path), start = node.getPosition(), last = node.getPosition()](float t) mutable {
        // If this tween left the node at x = 14 and it now stands at 17, the start shifts by 3,
        // and so does the end.
        start += node.getPosition() - last;
        last = start + path(t);
        node.setPosition(last);
    };
}

} // namespace

TweenAction moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](GraphNode& node) { return follow(node, [=](float t) { return offset * t; }); });
}

TweenAction moveTo(float seconds, Vec2 target) {
    // With no height the arc vanishes and a straight line remains.
    return jumpTo(seconds, target, 0, 1);
}

TweenAction jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return tween(seconds, [=](GraphNode& node) {
        // The target turns into an offset here, so other movement during the tween shifts the
        // landing by as much.
        return follow(node, [=, offset = target - node.getPosition()](float t) {
            // Within each jump arc runs from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 halfway.
            // With two jumps, t = 0.75 is the top of the second; at t = 1 arc is 0, so the node
            // ends without extra height.
            const float arc = std::fmod(t * static_cast<float>(jumps), 1.0F);
            return offset * t + Vec2{0, 4 * height * arc * (1 - arc)};
        });
    });
}

TweenAction scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

TweenAction scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](GraphNode& node) {
        return [=, &node, from = node.getScale()](float t) {
            node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
        };
    });
}

TweenAction rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](GraphNode& node) {
        // Dropping whole turns keeps the angle small when this repeats for ever, and with it the
        // float precision: 725 starts from 5.
        return
            [=, &node, from = std::fmod(node.getRotation(), 360.0F)](float t) { node.setRotation(from + degrees * t); };
    });
}

TweenAction fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](GraphNode& node) {
        return [=, &node, from = node.getOpacity()](float t) { node.setOpacity(blendByte(from, opacity, t)); };
    });
}

TweenAction fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

TweenAction fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TweenAction tintTo(float seconds, Color color) {
    return tween(seconds, [=](GraphNode& node) {
        return [=, &node, from = node.getColor()](float t) {
            node.setColor(
                {blendByte(from.r, color.r, t), blendByte(from.g, color.g, t), blendByte(from.b, color.b, t)});
        };
    });
}

TweenAction blink(float seconds, int times) {
    return tween(seconds, [=](GraphNode& node) {
        return [=, &node, wasVisible = node.isVisible()](float t) {
            // Each blink is hidden first, then visible: with two blinks, t = 0.1 hides and t = 0.3
            // shows.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0F) > 0.5F);
        };
    });
}

TweenAction progress(float seconds, float fromPercent, float toPercent) {
    return tween(seconds, [=](GraphNode& node) {
        // Any other kind of node makes the cast throw std::bad_cast as the tween begins.
        return [=, &gauge = dynamic_cast<ProgressNode&>(node)](float t) {
            gauge.setPercentage(std::lerp(fromPercent, toPercent, t));
        };
    });
}

TweenAction animate(AnimationRef animation) {
    if (!animation || animation->frames.empty())
        return delay(0);
    const auto count = static_cast<float>(animation->frames.size());
    const float seconds = count * animation->secondsPerFrame;
    return tween(seconds, [count, animation = std::move(animation)](GraphNode& node) {
        // The reference into the animation holds because the outer function, which the Tween
        // keeps, owns an AnimationRef to it.
        return [count, &frames = animation->frames, &image = dynamic_cast<ImageNode&>(node)](float t) {
            // Four frames at t = 0.5 give index 2; t = 1 would give 4 and is held at 3.
            image.setFrame(frames[static_cast<std::size_t>(std::clamp(t * count, 0.0F, count - 1))]);
        };
    });
}

TweenAction delay(float seconds) {
    return tween(seconds, [](GraphNode&) { return [](float) {}; });
}

TweenAction easeIn(TweenAction tween, float rate) {
    // Changes the tween that was passed in; a second easing replaces the first.
    tween->setEasing([rate](float t) { return std::pow(t, rate); });
    return tween;
}

TweenAction easeBackOut(TweenAction tween) {
    tween->setEasing([](float t) {
        constexpr float kOvershoot = 1.7F; // The curve peaks a tenth above its target.
        const float left = t - 1;
        // Gives 0 at t = 0 and 1 at t = 1; halfway it is already at 1.0875.
        return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
    });
    return tween;
}

} // namespace act
