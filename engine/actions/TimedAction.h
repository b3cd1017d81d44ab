#pragma once

#include <memory>
#include <optional>

class GraphNode;

/// What a running action and all its steps share.
struct ActionRun {
    GraphNode& node;
    bool stopped = false;
};

/// Something that happens to a node over time. Actions.h builds them, and GraphNode::runAction runs them.
class TimedAction {
public:
    virtual ~TimedAction() = default;

    /// Lets time pass. Once the action has ended it gives the seconds that it did not use, and is ready to begin anew.
    virtual std::optional<double> advance(ActionRun& run, double seconds) = 0;
    /// True for a step that takes no time by its nature.
    [[nodiscard]] virtual bool isInstant() const { return false; }
};

using Action = std::unique_ptr<TimedAction>;
