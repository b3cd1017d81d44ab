#pragma once

#include "Game/Layer/Online/OnlineRootScene.h"
#include "support/TestServer.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

/// Players who take turns at the whole game, each with a device and a save of his own, and the real server.
/// Group boss n has n × 10,000 hit points and a reward of n × 1,000.
class OnlineScreenTest : public GameTest {
protected:
    static constexpr const char* kYes = "main_btn_yes.png";
    static constexpr const char* kNo = "main_btn_no.png";
    static constexpr const char* kGroupButton = "main_btn_invitation.png";
    static constexpr const char* kVictory = "チームの勝利！！";
    static constexpr double kAfterAnyLockSeconds = 60;

    explicit OnlineScreenTest(int bossCount = 10);

    [[nodiscard]] static OnlineRootScene& hub() { return *OnlineRootScene::getInstance(); }
    [[nodiscard]] static bool isOpen(OnlineRootScene::Tag tag);
    [[nodiscard]] static std::vector<std::string> textsOf(OnlineRootScene::Tag tag);
    [[nodiscard]] static ButtonItem* portal(int boss);

    /// Closes the running game, and starts the player's as far as the local hub. A new player has seen the help.
    void startAs(const std::string& name);
    /// Leaves the hub's first read of the server under way.
    void enterHub();
    /// Both of these, with that read answered, for a player who has given his name.
    void visitAs(const std::string& name);
    /// The first founds the group and the others join it. The last is left in the hub. Gives the group's id.
    std::string formGroup(const std::vector<std::string>& names);

    /// Lets the server answer, and what follows from that open.
    void serve();
    void tapAndServe(std::string_view frameName);
    void tapPortal();
    /// Adds to the text of the form's box.
    void fillIn(const std::string& text);
    /// From the map as far as the granted lock.
    void attack(double exp);
    /// Watches the fight to its end, and returns to the hub.
    void watchFight();

    TestServer server;

private:
    TemporaryDirectory tables;
};
