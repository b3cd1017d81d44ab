#pragma once

#include "engine/events/NamedEvent.h"

#include <functional>
#include <memory>
#include <vector>

/// One callback's registration on the bus. It ends when this handle dies, also in the middle of a dispatch.
class NamedEventListener {
public:
    using Callback = std::function<void(const NamedEvent&)>;

    NamedEventListener() = default;
    NamedEventListener(NamedEventListener&&) noexcept = default;
    NamedEventListener& operator=(NamedEventListener&& other) noexcept;
    ~NamedEventListener();

    /// A listener that is asleep misses events.
    void setAsleep(bool asleep);
    [[nodiscard]] bool listensTo(std::string_view name) const;

private:
    friend class EventBus;

    struct Entry {
        std::string name;
        Callback callback;
        bool asleep = false;
    };

    std::shared_ptr<Entry> entry;
};

/// Delivers named events on the main thread. Scene nodes listen through GraphNode::listen.
class EventBus {
public:
    static EventBus* getInstance();

    [[nodiscard]] NamedEventListener listen(std::string_view name, NamedEventListener::Callback callback);

    /// Calls the event's listeners, oldest first, before it returns. They may post, listen and stop listening;
    /// a listener that is added meanwhile does not get this event.
    void post(const NamedEvent& event);

private:
    std::vector<std::weak_ptr<NamedEventListener::Entry>> entries;
};
