#pragma once

#include <string>
#include <string_view>

/// An event known by its name. Events that carry something derive from it.
class NamedEvent {
public:
    explicit NamedEvent(std::string_view name) : eventName(name) {}
    virtual ~NamedEvent() = default;

    [[nodiscard]] const std::string& name() const { return eventName; }

private:
    std::string eventName;
};
