/*
 * Checks that a listener reads the payload set last before each post, so 1 is not heard, and an
 * empty Variant when none was set or the event is a plain NamedEvent.
 */
#include "Game/Model/EventValueCustom.h"

#include "engine/events/EventBus.h"

#include <gtest/gtest.h>

TEST(EventValueCustomTest, ListenersGetTheLatestPayloadOrNoneFromAPlainEvent) {
    EventBus* bus = EventBus::getInstance();
    VariantList heard;
    const auto listener =
        bus->listen("news", [&](const NamedEvent& event) { heard.push_back(EventValueCustom::valueOf(event)); });

    auto event = EventValueCustom::create("news");
    bus->post(event);
    event.setValue(1);
    event.setValue("second");
    bus->post(event);
    bus->post(NamedEvent("news"));

    EXPECT_EQ(heard, (VariantList{Variant(), "second", Variant()}));
}
