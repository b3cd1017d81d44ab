#pragma once

#include "engine/actions/TimedAction.h"

#include <functional>

/// An action that takes a node from its present state to another in a fixed time.
class Tween final : public TimedAction {
public:
    /// Puts the node at a point of the way, from 0 to 1. The last call has exactly 1.
    using Apply = std::function<void(float)>;
    /// Runs when the tween begins, and notes where the node starts from.
    using Begin = std::function<Apply(GraphNode&)>;
    using Easing = std::function<float(float)>;

    Tween(float seconds, Begin beginning) : duration(seconds), begin(std::move(beginning)) {}

    void setEasing(Easing curve) { easing = std::move(curve); }
    std::optional<double> advance(ActionRun& run, double seconds) override;

private:
    double duration;
    Begin begin;
    Easing easing;
    Apply apply; ///< Empty until the tween has begun.
    double elapsed = 0;
};
