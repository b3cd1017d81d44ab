/*
 * Plays the fights against group bosses as several players who take turns on one device, against a
 * test server. A fight locks the boss for the rest of the group, so the tests either advance the
 * clock past the lock or let a player wait it out at the portal. A kill is paid to a member when
 * the hub learns of it, which may be after the fight, on entering, after the wait or at the
 * portal. Whichever way it comes, the victory must appear once and the gold must be added once.
 * The remaining tests cover failures of the server and the look of the map.
 */
#include "Game/Layer/Online/Boss/BossMapContainer.h"
#include "Game/Online/OnlineEvents.h"
#include "Utils/PrivateUserDefault.h"
#include "support/game/OnlineScreenTest.h"

using testing::ElementsAre;
using testing::IsSupersetOf;
using Hub = OnlineRootScene;

namespace {

class BossScreensTest : public OnlineScreenTest {
protected:
    // The number of bosses decides which one is the last, and the last one behaves differently: it
    // returns after a kill.
    explicit BossScreensTest(int bossCount = 10) : OnlineScreenTest(bossCount) {}

    /// ALICE has taken 3,000 off the first boss, and BOBBY is in his hub while her fight runs.
    void aliceOpensTheFight() {
        formGroup({"ALICE", "BOBBY"});
        visitAs("ALICE");
        attack(3000);
        visitAs("BOBBY");
    }
    /// BOBBY is left in the fight that kills it.
    void bobbyKillsTheFirstBoss() {
        aliceOpensTheFight();
        // Without this step ALICE's lock would still hold and BOBBY could not start his fight.
        clock.advance(kAfterAnyLockSeconds);
        // The first boss has 10,000 hit points and ALICE left 7,000, so 8,000 kills it. BOBBY is
        // credited with 70% and not 80%, since damage beyond the boss's hit points does not count.
        attack(8000);
    }
    /// Closes the victory, which must be the only one, also on the next visit.
    void expectOneVictory(const std::vector<std::string>& figures, double goldAfter) {
        EXPECT_TRUE(findText(kVictory));
        EXPECT_THAT(textsOf(Hub::kResultTag), IsSupersetOf(figures));
        tapAndServe(kYes);
        EXPECT_FALSE(findText(kVictory));
        // The name is copied into a string of its own, so it stays valid whatever the visit does
        // to the player's data.
        visitAs(std::string(game().getOnlinePlayerInfo().name));
        EXPECT_FALSE(findText(kVictory));
        // Gold is compared after the second visit, so a reward paid again on re-entering would be
        // caught even if no window announced it.
        EXPECT_EQ(game().getCoin(), goldAfter);
    }
    /// The member comes to the hub when no fight runs any more.
    void visitLaterAs(const std::string& name) {
        clock.advance(kAfterAnyLockSeconds);
        visitAs(name);
    }
};

/// The first boss is also the last, and so returns each time it is killed.
class LastBossScreensTest : public BossScreensTest {
protected:
    LastBossScreensTest() : BossScreensTest(1) {}
};

TEST_F(BossScreensTest, AMemberWaitsOutAFightThenKillsTheBossAndIsPaid) {
    aliceOpensTheFight();
    const double gold = game().getCoin();
    tapPortal();
    shoot("online-locked");
    EXPECT_TRUE(findText("プレイヤー ALICE が現在戦闘中です。"));
    // The message about the lock gives way to a report of what ALICE did: 10,000 less 3,000 leaves
    // 7,000.
    ASSERT_TRUE(waitUntil([] { return findText("HP を 3,000 だけ削ってきました。\n 残り HP は 7,000 です。"); }));
    serve();
    shoot("online-progress");
    tapFrame(kYes);

    tapPortal();
    shoot("online-boss-info");
    EXPECT_THAT(textsOf(Hub::kBossInfoTag), IsSupersetOf({"BOSS 1", "ALIVE", "7,000"}));
    // Declining the fight must not reach the server, since a request to fight would lock the boss
    // for the others.
    const std::size_t requests = server.requests.size();
    tapAndServe(kNo);
    EXPECT_EQ(server.requests.size(), requests);

    attack(8000);
    watchFight();
    shoot("online-victory");
    expectOneVictory({"70%", "BOBBY", "1000"}, gold + 1000);
}

TEST_F(BossScreensTest, AKillIsPaidEvenWhenTheGameWasClosedDuringTheFight) {
    bobbyKillsTheFirstBoss();
    const double gold = game().getCoin();
    // The fight is left without being watched. The next visit has to find the kill and pay it.
    visitAs("BOBBY");
    expectOneVictory({"70%", "1000"}, gold + 1000);
}

TEST_F(BossScreensTest, TheOtherMemberIsPaidOnEnteringTheHub) {
    bobbyKillsTheFirstBoss();
    clock.advance(kAfterAnyLockSeconds);
    startAs("ALICE");
    // Gold is read between the start and the hub, because entering the hub is what pays her.
    const double gold = game().getCoin();
    enterHub();
    serve();
    expectOneVictory({"30%", "BOBBY", "2000"}, gold + 2000);
}

TEST_F(BossScreensTest, TheOtherMemberIsPaidAfterWaitingOutTheKill) {
    bobbyKillsTheFirstBoss();
    // No time is skipped here, so BOBBY's lock still holds when she taps the portal.
    visitAs("ALICE");
    // Read after the visit, this amount shows that the reward comes with the end of the wait and
    // not with the visit itself.
    const double gold = game().getCoin();
    tapPortal();
    EXPECT_TRUE(findText("プレイヤー BOBBY が現在戦闘中です。"));
    ASSERT_TRUE(waitUntil([] { return !isOpen(Hub::kMessageTag); }));
    serve();
    expectOneVictory({"30%", "2000"}, gold + 2000);
}

TEST_F(BossScreensTest, TheOtherMemberIsPaidAtThePortalAfterTheNextBossWasHit) {
    bobbyKillsTheFirstBoss();
    clock.advance(kAfterAnyLockSeconds);
    visitAs("BOBBY");
    // His own victory has to be closed before he can go on to the second boss.
    tapFrame(kYes);
    clock.advance(kAfterAnyLockSeconds);
    attack(500);
    visitAs("ALICE");
    const double gold = game().getCoin();
    clock.advance(kAfterAnyLockSeconds);
    tapPortal();
    EXPECT_FALSE(isOpen(Hub::kBossInfoTag));
    // The victory still speaks of boss 1 although the group has moved on to boss 2, and it takes
    // the place of the boss information she tapped for.
    expectOneVictory({"1", "30%", "2000"}, gold + 2000);
}

TEST_F(BossScreensTest, TheSecondBossPaysBothMembersAfterTheFirstDid) {
    bobbyKillsTheFirstBoss();
    visitAs("ALICE");
    tapPortal();
    ASSERT_TRUE(waitUntil([] { return !isOpen(Hub::kMessageTag); }));
    serve();
    expectOneVictory({"1", "30%", "2000"}, 2000);
    // The second boss has 20,000 hit points: her 5,000 make 25%, and BOBBY's 16,000 cover the
    // 15,000 left, which make 75%.
    attack(5000);

    visitLaterAs("BOBBY");
    expectOneVictory({"1", "70%", "1000"}, 1000);
    attack(16000);
    watchFight();
    // Gold is 1,000 from the first boss plus 2,000. His kill of the first boss does not lower his
    // reward for the second.
    expectOneVictory({"2", "75%", "BOBBY", "2000"}, 3000);

    visitLaterAs("ALICE");
    expectOneVictory({"2", "25%", "BOBBY", "4000"}, 6000);
    EXPECT_TRUE(portal(3)->isEnabled());
}

TEST_F(LastBossScreensTest, EachKillPaysEachMemberOnce) {
    bobbyKillsTheFirstBoss();
    watchFight();
    // The member who strikes the last blow gets half: BOBBY receives 1,000 where ALICE receives
    // 2,000 for her smaller part.
    expectOneVictory({"70%", "BOBBY", "1000"}, 1000);

    // She hears of this kill on entering the hub, and of the next by waiting it out.
    visitLaterAs("ALICE");
    expectOneVictory({"30%", "BOBBY", "2000"}, 2000);
    attack(4000);
    visitLaterAs("BOBBY");
    attack(7000);
    visitAs("ALICE");
    tapPortal();
    ASSERT_TRUE(waitUntil([] { return !isOpen(Hub::kMessageTag); }));
    serve();
    // Damage adds up over the returns of the last boss: her 3,000 and 4,000 make 70% of 10,000,
    // not the 40% of this fight alone. She has struck no last blow, so she receives the full 2,000
    // again.
    expectOneVictory({"70%", "BOBBY", "2000"}, 4000);

    // A kill without her leaves her nothing.
    visitLaterAs("BOBBY");
    // BOBBY's damage over two fights exceeds 10,000 and is capped at 100%. Each kill of his halves
    // the reward once more, from 1,000 to 500 and then to 250.
    expectOneVictory({"100%", "BOBBY", "500"}, 1500);
    attack(11000);
    watchFight();
    expectOneVictory({"100%", "BOBBY", "250"}, 1750);
    visitLaterAs("ALICE");
    // She is told of the kill, but her gold stays at 4,000.
    expectOneVictory({"0%", "BOBBY", "0"}, 4000);
}

TEST_F(BossScreensTest, ANewcomerSeesTheGroupsVictoryWithoutAShare) {
    bobbyKillsTheFirstBoss();
    // The id must be read before the visit, because afterwards the game holds CAROL's data and she
    // has no group yet.
    const std::string groupId = game().getOnlineGroupInfo().id;
    visitLaterAs("CAROL");
    tapFrame(kGroupButton);
    tapFrame("main_btn_joingroup.png");
    fillIn(groupId);
    tapAndServe(kYes);
    EXPECT_TRUE(findText("グループへの加入に成功しました！"));
    tapAndServe(kYes);
    expectOneVictory({"1", "0%", "0"}, 0);
    EXPECT_TRUE(portal(2)->isEnabled());
}

TEST_F(BossScreensTest, TheHubAsksForTheBossEvenWithoutAGroup) {
    visitAs("ALICE");
    ASSERT_EQ(server.requests.size(), 1U);
    // The group id between the two slashes is empty. The hub has to take the server's answer to
    // that quietly, without a message.
    EXPECT_EQ(server.requests.front().path, "/group//status");
    EXPECT_FALSE(isOpen(Hub::kMessageTag));
}

TEST_F(BossScreensTest, ALostFightShowsNoResultAndStartsTheWait) {
    formGroup({"ALICE", "BOBBY"});
    // formGroup leaves the last player it names in the hub, so it is BOBBY who fights here.
    attack(3000);
    watchFight();
    EXPECT_FALSE(isOpen(Hub::kResultTag));
    EXPECT_TRUE(isOpen(Hub::kCountdownTag));

    const std::size_t requests = server.requests.size();
    tapPortal();
    shoot("online-wait");
    EXPECT_TRUE(findText("次の挑戦までの待機時間"));
    // His own wait is known on the device, so the portal shows it without asking the server.
    EXPECT_EQ(server.requests.size(), requests);
    EXPECT_TRUE(waitUntil([] { return !isOpen(Hub::kCountdownTag) && !isOpen(Hub::kWaitMessageTag); }, 11));
}

TEST_F(BossScreensTest, TheSlowerOfTwoWhoConfirmMustWait) {
    formGroup({"ALICE", "BOBBY"});
    attack(3000);
    visitAs("ALICE");
    tapPortal();
    // What she was told just before his lock was granted.
    online_event::post(online_event::kGetOnlineBossInfo, OnlineResultCode::Success, {{"boss_id", 1}});
    serve();
    EXPECT_FALSE(isOpen(Hub::kMessageTag));
    tapAndServe(kYes);
    EXPECT_TRUE(findText("プレイヤー BOBBY が現在戦闘中です。"));
    EXPECT_FALSE(isOpen(Hub::kSpinnerTag));
}

TEST_F(BossScreensTest, NoFailureOfTheServerLeavesTheScreenBlocked) {
    formGroup({"ALICE", "BOBBY"});
    tapPortal();
    tapFrame(kYes);
    // A finished status report is not the answer to the request to fight, so it must not end the
    // spinner.
    online_event::post(online_event::kSyncStatusDone);
    // The request is given up between 4.5 and 5.5 s after this point, and the error takes the
    // place of the spinner.
    wait(4.5);
    EXPECT_TRUE(isOpen(Hub::kSpinnerTag));
    wait(1);
    EXPECT_THAT(textsOf(Hub::kMessageTag), ElementsAre("通信に失敗しました。時間をおいてリトライしてください。"));
    tapFrame(kYes);

    // The late answer opens no fight.
    server.cannedReplies = {R"({"error":0})"};
    serve();
    tapPortal();
    // This reply answers the request to fight, whose error code has to be shown to the player.
    server.cannedReplies = {R"({"error":403})"};
    tapAndServe(kYes);
    EXPECT_THAT(textsOf(Hub::kMessageTag), ElementsAre("Error code : 403"));
    tapFrame(kYes);

    server.stop();
    tapPortal();
    EXPECT_THAT(textsOf(Hub::kMessageTag), ElementsAre("ボスのステータス取得に失敗しました。"));
    tapFrame(kYes);
    tapFrame(kGroupButton);
    // After three kinds of failure the menu must still open, which a leftover spinner or message
    // would prevent.
    EXPECT_TRUE(isOpen(Hub::kInGroupMenuTag));
}

TEST_F(BossScreensTest, AReportThatArrivesWhileAResultIsOpenIsShownAfterwards) {
    windowPoints = {320, 480};
    visitAs("ALICE");
    hub().showBossResult({{"win", false}, {"boss_id", 3}, {"decrease_percent", 33.6}, {"reward", 2400.0}});
    // The second report arrives while the first is open and must be kept, not dropped or drawn
    // over it.
    hub().showBossResult({{"win", true}, {"boss_id", 4}, {"decrease_percent", 0.4}, {"reward", 0.0}});
    serve();
    // Percentages are rounded to whole numbers: 33.6 becomes 34% here and 0.4 becomes 0% below. A
    // defeat has no line for the reward, whereas a victory has one even when the reward is zero.
    EXPECT_THAT(textsOf(Hub::kResultTag), IsSupersetOf({"勝利できませんでした。。。", "3", "34%"}));
    EXPECT_FALSE(findText("報酬"));
    tapAndServe(kYes);
    shoot("online-victory-480");
    EXPECT_THAT(textsOf(Hub::kResultTag), IsSupersetOf({kVictory, "4", "0%", "報酬"}));
    tapFrame(kYes);
    EXPECT_FALSE(isOpen(Hub::kResultTag));
}

TEST_F(BossScreensTest, TheMapFollowsTheStoredBoss) {
    visitAs("ALICE");
    shoot("online-map");
    const auto* map = find<BossMapContainer>();
    const GraphNode* marker = map->getChildByTag(BossMapContainer::kMarkerTag);
    EXPECT_EQ(marker->getPosition(), (Vec2{160, 41}));

    game().updateBossData(OnlineBoss(4));
    // Changing the stored boss does not redraw the map by itself; the hub does so on this event.
    online_event::post(online_event::kSyncStatusDone, VariantMap());
    serve();
    shoot("online-map-4");
    EXPECT_EQ(marker->getPosition(), (Vec2{160, 635}));
    // The map must also have scrolled so far that the marker lies in the middle of the visible
    // part, within half its own height and a point.
    EXPECT_NEAR(marker->getWorldBox().midY(), hub().getDrawableRect().midY(), marker->getContentSize().height / 2 + 1);
    for (int boss = 1; boss <= 10; ++boss) {
        SCOPED_TRACE(boss);
        const GraphNode* picture = portal(boss)->getChildByTag(BossMapContainer::kBossPictureTag);
        // Bosses 1 to 3 are beaten and lose their picture, boss 4 alone can be tapped and is in
        // colour, and 5 to 10 are black shapes behind locks.
        EXPECT_EQ(portal(boss)->isEnabled(), boss == 4);
        EXPECT_EQ(picture->isVisible(), boss >= 4);
        EXPECT_EQ(picture->getColor(), boss == 4 ? color::kWhite : color::kBlack);
        EXPECT_EQ(map->getChildByTag(BossMapContainer::kLockTagBase + boss)->isVisible(), boss > 4);
    }
}

TEST_F(BossScreensTest, OnlyTheFirstVisitOpensTheHelp) {
    startAs("ALICE");
    // The flag has to be reset before the hub opens, as the help is decided on entering.
    PrivateUserDefault::setFirstMultiHelp(false);
    enterHub();
    EXPECT_TRUE(isOpen(Hub::kHelpTag));
    visitAs("ALICE");
    EXPECT_FALSE(isOpen(Hub::kHelpTag));
}

} // namespace
