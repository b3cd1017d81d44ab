// Two players and the real server, from their names to their rewards, by touch and keyboard alone.

#include "Game/Layer/BattleScene/BattleBossScene.h"
#include "support/game/OnlineScreenTest.h"

struct TwoFriends : OnlineScreenTest {
    void goOnline() {
        tapFrame("main_btn_fight.png");
        waitForScene();
        serve();
    }

    // The idling comes before going online, so the player arrives with the strength already
    // earned: at 0.1 a second, 3000 takes 30,000 seconds.
    void arriveAndTakeAName(const std::string& name, double exp) {
        startAs(name);
        constexpr double kExpPerSecond = 0.1;
        idle(exp / kExpPerSecond);
        goOnline();
        tapFrame(kGroupButton);
        fillIn(name);
        tapFrame(kYes);
    }

    /// Returns the id, as the clipboard has it.
    std::string foundAGroup() {
        tapFrame("main_btn_makegroup.png");
        fillIn("night owls");
        tapAndServe(kYes);
        tapFrame(kYes);
        tapFrame(kGroupButton);
        tapAndServe("main_btn_aboutgroup.png");
        tapText("ID: ");
        // Reads the first copy that the host recorded, so a second group in the same test would
        // still yield the first one's id.
        return std::get<std::string>(host.callsOf("copyTextToClipBoad").at(0).at(0));
    }

    void join(const std::string& id) {
        tapFrame("main_btn_joingroup.png");
        fillIn(id);
        tapAndServe(kYes);
        while (findFrame(kYes))
            tapAndServe(kYes);
        ASSERT_EQ(game().getOnlineMembers().size(), 2U);
    }

    /// Says yes to whatever stands between the portal and the fight.
    void fight() {
        // The loop ends as soon as the runner stops taking input, and six taps bound it if the
        // fight never starts.
        for (int taps = 0; taps < 6 && runner().takesInput(); ++taps)
            findFrame(kYes) ? tapAndServe(kYes) : tapPortal();
        ASSERT_TRUE(waitUntil(isIn<BattleBossScene>));
        watchFight();
    }

    // The gold is the player's whole balance in the save, not what this reward adds.
    void collect(const char* share, double gold) {
        EXPECT_TRUE(findText(kVictory) && findText(share)) << testing::PrintToString(texts());
        tapAndServe(kYes);
        EXPECT_EQ(savedState().currency[CurrencyType::Coin], gold);
    }

    void comeBackAs(const std::string& name) {
        startAs(name);
        goOnline();
    }
};

// Bobby's fight alone brings no victory; Alice's, fought second, does. She is paid at once, while
// he learns of his share only on his next return.
TEST_F(TwoFriends, FormAGroupBeatItsBossAndAreEachPaidOnce) {
    arriveAndTakeAName("ALICE", 3000);
    const std::string id = foundAGroup();
    arriveAndTakeAName("BOBBY", 8000);
    ASSERT_NO_FATAL_FAILURE(join(id));

    ASSERT_NO_FATAL_FAILURE(fight());
    EXPECT_FALSE(findText(kVictory));
    comeBackAs("ALICE");
    ASSERT_NO_FATAL_FAILURE(fight());
    collect("20%", 1000);

    comeBackAs("BOBBY");
    collect("80%", 2000);
    // On a further visit neither may see the victory again, and an unchanged balance shows that
    // nothing was paid twice.
    for (const auto& [name, gold] : {std::pair{"ALICE", 1000}, {"BOBBY", 2000}}) {
        comeBackAs(name);
        EXPECT_FALSE(findText(kVictory));
        EXPECT_EQ(game().getCoin(), gold);
    }
}
