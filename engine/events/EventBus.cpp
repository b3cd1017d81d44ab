/*
 * Keeps listeners in order of registration and calls those whose name matches an event. The handle
 * owns its entry and the bus holds a weak pointer, so dropping the handle ends the registration.
 * Expired pointers stay in the list until the next listen sweeps them out.
 */
#include "engine/events/EventBus.h"

NamedEventListener& NamedEventListener::operator=(NamedEventListener&& other) noexcept {
    if (this != &other) {
        // A running post may still hold the replaced entry, and must then skip it.
        setAsleep(true);
        entry = std::move(other.entry);
    }
    return *this;
}

NamedEventListener::~NamedEventListener() {
    // A dispatch under way keeps the entry alive, and must pass it over.
    setAsleep(true);
}

void NamedEventListener::setAsleep(bool asleep) {
    if (entry)
        entry->asleep = asleep;
}

bool NamedEventListener::listensTo(std::string_view name) const {
    return entry && entry->name == name;
}

EventBus* EventBus::getInstance() {
    static auto* instance = new EventBus;
    return instance;
}

NamedEventListener EventBus::listen(std::string_view name, NamedEventListener::Callback callback) {
    std::erase_if(entries, [](const auto& entry) { return entry.expired(); });
    NamedEventListener listener;
    listener.entry = std::make_shared<NamedEventListener::Entry>();
    listener.entry->name = name;
    listener.entry->callback = std::move(callback);
    entries.push_back(listener.entry);
    return listener;
}

void EventBus::post(const NamedEvent& event) {
    std::vector<std::shared_ptr<NamedEventListener::Entry>> receivers;
    for (const auto& registered : entries) {
        if (auto entry = registered.lock(); entry && entry->name == event.name())
            receivers.push_back(std::move(entry));
    }
    // The strong pointers keep a callback alive even while it destroys its own handle. Sleep is
    // checked right before each call, since an earlier receiver may have changed it.
    for (const auto& receiver : receivers) {
        if (!receiver->asleep)
            receiver->callback(event);
    }
}
