#pragma once

#include "engine/actions/TimedAction.h"

#include <vector>

/// Advances the actions of all nodes, in the order in which they were started. GraphNode is its only client.
class ActionRunner {
public:
    static ActionRunner* getInstance();

    void start(GraphNode& node, Action action, std::optional<int> tag);
    /// Stops the node's oldest action with the tag.
    void stop(const GraphNode& node, int tag);
    void stopAll(const GraphNode& node);
    [[nodiscard]] bool isRunning(const GraphNode& node, int tag) const;

    /// One frame. Actions that are started meanwhile wait for the next.
    void update(float seconds);

private:
    struct Entry {
        ActionRun run;
        Action action;
        std::optional<int> tag;
    };

    [[nodiscard]] Entry* find(const GraphNode& node, int tag) const;

    std::vector<std::unique_ptr<Entry>> entries;
};
