/*
 * Searches the scene for nodes with listeners, front to back, and remembers by touch id who took
 * the beginning, so that later events need no search. One single-touch listener can claim a touch;
 * otherwise it goes to the multi-touch ones. Followers are held weakly, and their records are
 * copied or taken out of the map before callbacks run, since a callback may change the map.
 */
#include "engine/scene/TouchDispatcher.h"

#include <utility>

void TouchDispatcher::begin(GraphNode& scene, const Touch& touch) {
    // An id that begins again before it has ended gets its earlier touch closed first, so that its
    // followers aren't left waiting.
    if (const auto lost = touches.extract(touch.id))
        notify(lost.mapped(), &TouchListener::cancelled, &MultiTouchListener::ended);

    // Strong references keep the nodes alive even if a callback removes them from the tree.
    std::vector<Ref<GraphNode>> nodes;
    collectListeners(scene, touch.location, nodes);
    Followers followers{touch, {}, {}};
    bool swallowed = false;
    for (auto node = nodes.begin(); node != nodes.end() && !swallowed; ++node) {
        const TouchListener* listener = (*node)->singleTouch.get();
        swallowed = listener && listener->enabled && listener->began && (*node)->running && listener->began(touch);
        if (swallowed)
            followers.single = *node;
    }
    for (const auto& node : nodes) {
        if (!swallowed && node->multiTouch)
            followers.multi.push_back(node);
    }
    touches[touch.id] = followers;
    // The single listener's began has already run in the loop above, hence the null.
    notify(followers, nullptr, &MultiTouchListener::began);
}

void TouchDispatcher::move(const Touch& touch) {
    const auto found = touches.find(touch.id);
    if (found == touches.end())
        return;
    found->second.last = touch;
    notify(Followers(found->second), &TouchListener::moved, nullptr);
}

void TouchDispatcher::end(const Touch& touch) {
    if (const auto ended = touches.extract(touch.id)) {
        ended.mapped().last = touch;
        notify(ended.mapped(), &TouchListener::ended, &MultiTouchListener::ended);
    }
}

void TouchDispatcher::cancelAll() {
    for (const auto& [id, followers] : std::exchange(touches, {}))
        notify(followers, &TouchListener::cancelled, &MultiTouchListener::ended);
}

void TouchDispatcher::turnWheel(GraphNode& scene, Vec2 location, float notches) {
    std::vector<Ref<GraphNode>> nodes;
    collectListeners(scene, location, nodes);
    for (const auto& node : nodes) {
        const TouchListener* listener = node->singleTouch.get();
        if (listener && listener->enabled && listener->wheel && listener->wheel(location, notches))
            return;
    }
}

void TouchDispatcher::collectListeners(GraphNode& node, Vec2 location, std::vector<Ref<GraphNode>>& found) {
    const bool reachesChildren = !node.clipsChildren || node.containsWorldPoint(location);
    auto child = reachesChildren ? node.children.rbegin() : node.children.rend();
    // This relies on children sorted by z-order: with -1, 0 and 2 the order found is 2, 0, the
    // node itself, then -1.
    for (; child != node.children.rend() && (*child)->zOrder >= 0; ++child)
        collectListeners(**child, location, found);
    if (node.singleTouch || node.multiTouch)
        found.push_back(node.shared_from_this());
    for (; child != node.children.rend(); ++child)
        collectListeners(**child, location, found);
}

void TouchDispatcher::notify(const Followers& followers, SingleCallback single, MultiCallback multi) {
    // A single listener that is disabled in mid-touch still hears the rest of it, whereas
    // multi-touch ones are checked for enabled each time.
    if (const auto node = followers.single.lock(); single && node && node->running && *node->singleTouch.*single)
        (*node->singleTouch.*single)(followers.last);
    for (const auto& follower : followers.multi) {
        const auto node = follower.lock();
        if (multi && node && node->running && node->multiTouch->enabled && *node->multiTouch.*multi)
            (*node->multiTouch.*multi)({&followers.last, 1});
    }
}
