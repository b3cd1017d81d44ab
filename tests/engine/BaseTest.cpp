/*
 * Covers the engine's ground layer: variants, UTF-8, timers and named events. The scheduler and
 * the event bus are shared instances, and both must cope with callbacks that add or remove entries
 * while a round is under way. Short traces record which callbacks ran and in what order.
 */
#include "engine/base/FrameScheduler.h"
#include "engine/base/Text.h"
#include "engine/base/Variant.h"
#include "engine/events/EventBus.h"
#include "support/EngineTest.h"

#include <climits>
#include <cmath>

using Base = EngineTest;

TEST_F(Base, VariantConversionsSaturateAndNeverFail) {
    EXPECT_EQ(Variant(1e300).toInt(), INT_MAX);
    EXPECT_EQ(Variant(std::nan("")).toInt(), 0);
    // Reading stops at the first character that is not part of the number.
    EXPECT_EQ(Variant("0.25s").toFloat(), 0.25F);
    EXPECT_FALSE(Variant("false").toBool());
    EXPECT_EQ(Variant(VariantList{1, 2}).toDouble(), 0);
    EXPECT_TRUE(Variant(3).map().empty());
    // Whole numbers and doubles are different kinds, even with the same value.
    EXPECT_NE(Variant(1), Variant(1.0));
}

TEST_F(Base, Utf8RoundTripsAndReplacesBrokenBytes) {
    EXPECT_EQ(utf8::decode("aé勇😀"), U"aé勇😀");
    EXPECT_EQ(utf8::encode(U"aé勇😀"), "aé勇😀");
    // Each byte of a broken sequence gives its own replacement mark, whether the sequence is
    // overlong or cut off.
    EXPECT_EQ(utf8::decode("\xC0\x80x\xE5\x8B"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
}

TEST_F(Base, TimerKeepsItsRateAndFiresOnceInALongFrame) {
    FrameScheduler& scheduler = *FrameScheduler::getInstance();
    int calls = 0;
    scheduler.schedule(this, "tick", 5, [](float) { FAIL() << "the replaced timer ran"; });
    // The same owner and name replace the earlier timer.
    scheduler.schedule(this, "tick", 1.0F / 24, [&](float) { ++calls; });
    for (int frame = 0; frame < 600; ++frame)
        scheduler.update(1.0F / 60);
    // Ten seconds at 24 calls a second make 240. One interval is 2.5 frames, so the surplus must
    // carry over: restarting from zero at each call would fire every third frame and give only
    // 200.
    EXPECT_EQ(calls, 240);
    scheduler.update(100);
    EXPECT_EQ(calls, 241);
}

TEST_F(Base, TimerMayRearmItselfAndCancelALaterOne) {
    FrameScheduler& scheduler = *FrameScheduler::getInstance();
    std::string trace;
    scheduler.schedule(this, "first", 0, [&](float) {
        // This cancels the running timer and the later one, which must not run in this round. The
        // function has to stay alive until it returns, and its replacement waits for the next
        // update.
        scheduler.unscheduleAll(this);
        scheduler.schedule(this, "first", 0, [&](float) { trace += "c"; });
        trace += "a";
    });
    scheduler.schedule(this, "second", 0, [&](float) { trace += "b"; });
    scheduler.update(1);
    EXPECT_EQ(trace, "a");
    scheduler.update(1);
    EXPECT_EQ(trace, "ac");
}

TEST_F(Base, ListenersMayChangeDuringANestedDispatch) {
    EventBus& bus = *EventBus::getInstance();
    std::string trace;
    NamedEventListener first, second, added;
    // The handle must be kept, as listening ends when it is cleared.
    const NamedEventListener inner = bus.listen("inner", [&](const NamedEvent&) { trace += "i"; });
    first = bus.listen("outer", [&](const NamedEvent&) {
        // The listener removes itself while it runs, and the second before its turn. The one added
        // here misses the current post, whereas the inner post is delivered at once, so "i" comes
        // before "1".
        first = {};
        second = {};
        added = bus.listen("outer", [&](const NamedEvent&) { trace += "n"; });
        bus.post(NamedEvent("inner"));
        trace += "1";
    });
    second = bus.listen("outer", [&](const NamedEvent&) { trace += "2"; });
    bus.post(NamedEvent("outer"));
    EXPECT_EQ(trace, "i1");
    bus.post(NamedEvent("outer"));
    EXPECT_EQ(trace, "i1n");
}
