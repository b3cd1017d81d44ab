#pragma once

#include "Game/Logic/GameLogicManager.h"
#include "engine/events/EventBus.h"
#include "support/ModelTest.h"
#include "support/TestClock.h"
#include "support/TestRandom.h"

#include <gmock/gmock.h>

/// The game without a screen, on the fixed test tables, with a record of the events that it posts.
class LogicTest : public ModelTest {
protected:
    using Names = std::vector<std::string>;

    LogicTest();
    ~LogicTest() override;

    static GameLogicManager& game() { return *GameLogicManager::getInstance(); }
    static UserGameData& state() { return *game().getUserGameData(); }

    /// A first run, up to the moment at which play begins in the first kingdom.
    void beginPlay();
    /// Lets time pass in the foreground, tick by tick.
    void play(double seconds);
    /// Moves the wall clock, then runs a single tick.
    void tickAfter(double seconds);
    /// A stay in the background.
    void goAway(double seconds);
    /// Ends the process without warning and starts the next one later.
    void killAndRestart(double secondsLater = 0);

    static void give(CurrencyType type, double amount) { state().currency[type] = amount; }
    /// What a new process would find.
    static UserGameData saved() { return SaveFile().load().value(); }

    /// The names of the events posted since the last call, in order.
    Names takeEvents() { return std::exchange(events, {}); }

    TestClock clock;
    TestRandom random;
    std::map<std::string, std::vector<Variant>> payloads; ///< Of every event so far, by name.

private:
    Names events;
    std::vector<NamedEventListener> listeners;
};
