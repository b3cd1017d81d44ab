#pragma once

#include "Game/Logic/GameLogicManager.h"
#include "Game/Online/OnlineEvents.h"
#include "engine/events/EventBus.h"
#include "support/ModelTest.h"
#include "support/TestClock.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

/// Players who take turns in this one process, each with a device and a save of his own, and the real server.
/// The group bosses have 1000, 5000 and 20000 hit points, and rewards of 300, 2000 and 10000.
class OnlineTest : public ModelTest {
protected:
    static constexpr double kAfterAnyLockSeconds = 30;

    OnlineTest();
    ~OnlineTest() override;

    static GameLogicManager& game() { return *GameLogicManager::getInstance(); }

    /// Saves and ends the running game, and starts that of the player, whose device id is "id-" and his name.
    void become(const std::string& name);
    /// The first founds it and the others join. The last is left playing.
    std::string formGroup(const std::vector<std::string>& names);

    // Each of these runs one step against the server, and returns the payload of the event that ends it.

    std::string create(const std::string& groupName);
    OnlineResultCode join(const std::string& groupId);
    VariantMap readBoss();
    VariantMap attack(double exp);
    Variant syncBoss();
    void syncGroup();
    /// The player catches up, attacks, and lets his lock run out.
    void fight(const std::string& name, double exp);
    /// Shows every kept victory, as a hub does, and returns the gold that this brought.
    double collectVictories();

    /// Settles the server. The event must have come exactly once since it was last taken.
    Variant takeEvent(const std::string& name);

    TestClock clock;
    TestServer server;
    std::map<std::string, std::vector<Variant>> events;

private:
    std::vector<NamedEventListener> listeners;
};

/// A map that holds at least these members.
MATCHER_P(Reports, expected, "holds " + testing::PrintToString(expected.size()) + " given members") {
    bool matches = true;
    for (const auto& [key, value] : expected) {
        if (!(valueAt(arg, key) == value)) {
            *result_listener << key << " is '" << valueAt(arg, key).toString() << "', not '" << value.toString()
                             << "'; ";
            matches = false;
        }
    }
    return matches;
}
