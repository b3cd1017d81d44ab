#pragma once

#include "engine/scene/GraphNode.h"

#include <map>

/// Brings touches to the listeners of a scene, in reverse draw order.
class TouchDispatcher {
public:
    void begin(GraphNode& scene, const Touch& touch);
    /// These go to the nodes that got the touch's beginning and are still running.
    void move(const Touch& touch);
    void end(const Touch& touch);
    void cancelAll();
    void turnWheel(GraphNode& scene, Vec2 location, float notches);

private:
    struct Followers {
        Touch last;
        std::weak_ptr<GraphNode> single;
        std::vector<std::weak_ptr<GraphNode>> multi;
    };

    using SingleCallback = std::function<void(const Touch&)> TouchListener::*;
    using MultiCallback = MultiTouchListener::Callback MultiTouchListener::*;

    static void collectListeners(GraphNode& node, Vec2 location, std::vector<Ref<GraphNode>>& found);
    static void notify(const Followers& followers, SingleCallback single, MultiCallback multi);

    std::map<int, Followers> touches;
};
