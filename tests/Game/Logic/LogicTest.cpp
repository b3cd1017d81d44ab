/*
 * Runs the game without a screen by moving the test clock and ticking the frame scheduler by hand.
 * Listeners record posted events by name and payload; an event missing from the list of names goes
 * unnoticed.
 */
#include "LogicTest.h"

#include "Game/Model/EventValueCustom.h"
#include "engine/base/FrameScheduler.h"

namespace {

constexpr int kTicksPerSecond = 24;

} // namespace

LogicTest::LogicTest() {
    for (const char* name :
         {"alive_status", "battle_wait_countdown", "coin_appear", "count_down", "enemy_rare_begin", "enemy_rare_end",
          "field_change", "new_monster", "party_change", "stone_change", "stone_disappear", "update_coin", "update_exp",
          "update_exp_speed", "update_fellow_info", "update_fellow_number", "update_item_info"}) {
        listeners.push_back(EventBus::getInstance()->listen(name, [this](const NamedEvent& event) {
            events.push_back(event.name());
            payloads[event.name()].push_back(EventValueCustom::valueOf(event));
        }));
    }
}

LogicTest::~LogicTest() {
    GameLogicManager::destroyInstance();
}

void LogicTest::beginPlay() {
    game().startGameLogic();
    game().moveToWorld(GameWorldID::World2);
    game().startNewGame();
    takeEvents();
    payloads.clear();
}

void LogicTest::play(double seconds) {
    const double startMs = clock.nowMs;
    for (int tick = 1; tick <= seconds * kTicksPerSecond; ++tick) {
        // Computed from the start so that rounding does not add up. A part of a tick is left out:
        // 0.1 seconds make 2 ticks.
        clock.nowMs = startMs + tick * 1000.0 / kTicksPerSecond;
        tickAfter(0);
    }
}

void LogicTest::tickAfter(double seconds) {
    clock.advance(seconds);
    // The frame length stays the same however far the clock jumped, so long spans reach the game
    // through the clock.
    FrameScheduler::getInstance()->update(1.0F / kTicksPerSecond);
}

void LogicTest::goAway(double seconds) {
    game().stopGameLogic();
    clock.advance(seconds);
    game().startGameLogic();
}

void LogicTest::killAndRestart(double secondsLater) {
    GameLogicManager::destroyInstance();
    clock.advance(secondsLater);
    game().startGameLogic();
}
