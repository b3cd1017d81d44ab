#pragma once

#include "engine/base/Variant.h"
#include "engine/events/NamedEvent.h"

#include <utility>

/// A named event that carries one value. Dispatch is synchronous, so the poster simply keeps it on its stack.
class EventValueCustom : public NamedEvent {
public:
    explicit EventValueCustom(std::string_view name, Variant payload = {})
        : NamedEvent(name), value(std::move(payload)) {}

    [[nodiscard]] static EventValueCustom create(std::string_view name) { return EventValueCustom(name); }

    /// The payload of any event: a none value for a plain NamedEvent.
    [[nodiscard]] static Variant valueOf(const NamedEvent& event) {
        const auto* carrier = dynamic_cast<const EventValueCustom*>(&event);
        return carrier != nullptr ? carrier->getValue() : Variant();
    }

    /// A copy, which outlives the event.
    [[nodiscard]] Variant getValue() const { return value; }
    void setValue(const Variant& payload) { value = payload; }

private:
    Variant value;
};
