/*
 * Holds the running actions and advances them once a frame. Stopping only sets a flag, and update
 * alone takes entries out, after its loop. That lets a running action start or stop others without
 * upsetting the loop.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/scene/GraphNode.h"

ActionRunner* ActionRunner::getInstance() {
    // Never destroyed, so it can still be called while static objects are being torn down.
    static auto* instance = new ActionRunner;
    return instance;
}

void ActionRunner::start(GraphNode& node, Action action, std::optional<int> tag) {
    entries.push_back(std::make_unique<Entry>(Entry{{node}, std::move(action), tag}));
}

void ActionRunner::stop(const GraphNode& node, int tag) {
    if (Entry* entry = find(node, tag))
        entry->run.stopped = true;
}

void ActionRunner::stopAll(const GraphNode& node) {
    for (const auto& entry : entries)
        entry->run.stopped = entry->run.stopped || &entry->run.node == &node;
}

bool ActionRunner::isRunning(const GraphNode& node, int tag) const {
    return find(node, tag) != nullptr;
}

void ActionRunner::update(float seconds) {
    // An index survives the list growing in mid-loop, and the entries stay put on the heap.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = *entries[i];
        // An action whose node is not running keeps its place and goes on later.
        if (entry.run.stopped || !entry.run.node.isRunning())
            continue;
        // The action may drop the last other reference to its node, which must outlive advance.
        const auto keptAlive = entry.run.node.weak_from_this().lock();
        if (entry.action->advance(entry.run, seconds))
            entry.run.stopped = true;
    }

    // Destroying an action can destroy a node, which calls back in; so the list is made whole first.
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : entries) {
        if (entry->run.stopped)
            ended.push_back(std::move(entry));
    }
    std::erase(entries, nullptr);
}

ActionRunner::Entry* ActionRunner::find(const GraphNode& node, int tag) const {
    for (const auto& entry : entries) {
        if (!entry->run.stopped && &entry->run.node == &node && entry->tag == tag)
            return entry.get();
    }
    return nullptr;
}
