/*
 * Wraps names and payloads into events for the EventBus; the overload with a code adds it to the
 * map and goes through the one with a payload.
 */
#include "Game/Online/OnlineEvents.h"

#include "Game/Model/EventValueCustom.h"
#include "engine/events/EventBus.h"

namespace online_event {

void post(const char* name, Variant payload) {
    EventBus::getInstance()->post(EventValueCustom(name, std::move(payload)));
}

void post(const char* name) {
    EventBus::getInstance()->post(NamedEvent(name));
}

void post(const char* name, OnlineResultCode code, VariantMap report) {
    // emplace does not overwrite, so a report that already has a "code" keeps it.
    report.emplace("code", static_cast<int>(code));
    post(name, std::move(report));
}

OnlineResultCode codeOf(const VariantMap& report) {
    // The enum has int as its fixed type, so a code without a name of its own is still a valid
    // value.
    return OnlineResultCode{valueAt(report, "code").toInt()};
}

} // namespace online_event
