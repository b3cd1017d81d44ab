/*
 * Plays out boss fights between members of a group against the test server. An attack takes the
 * lock on the boss and lowers its hit points by the player's EXP, and the other members learn of
 * it when they read, attack or sync. A victory found on the way is kept in the game until it is
 * collected, which pays the gold. The clock has to pass the end of a lock before the next attack
 * can be granted, which fight() sees to.
 */
#include "Game/Online/BossBattleManager.h"
#include "Game/Online/OnlineDataManager.h"
#include "OnlineTest.h"

#include <list>

using online_event::codeOf;

namespace {

class BossFightTest : public OnlineTest {
protected:
    // Initialised after the base class, so the server is there already. Each test starts with
    // ALICE as the owner and BOBBY as the running player.
    const std::string groupId = formGroup({"ALICE", "BOBBY"});
};

} // namespace

TEST_F(BossFightTest, AFightLocksTheBossForItsLength) {
    become("ALICE");
    EXPECT_THAT(readBoss(), Reports(VariantMap{{"code", 0}, {"boss_id", 1}}));
    EXPECT_EQ(attack(300), (VariantMap{{"code", 0}}));
    EXPECT_EQ(BossBattleManager::getInstance()->getBossBeforeRequest().af_bt_hp, 1000);
    EXPECT_EQ(game().getOnlineBoss().bf_bt_hp, 700);

    become("BOBBY");
    clock.advance(3);
    const VariantMap lock{{"code", 1},           {"boss_id", 1},      {"win", false},  {"remain_time", 10.0},
                          {"before_hp", 1000.0}, {"after_hp", 700.0}, {"reward", 0.0}, {"last_player_id", "id-ALICE"}};
    EXPECT_THAT(readBoss(), Reports(lock));
    EXPECT_THAT(attack(5000), Reports(lock));
    // During the lock a background sync sends no event and leaves his stored boss as it was.
    OnlineDataManager::getInstance()->syncBossDataInBackground();
    server.settle();
    EXPECT_THAT(events["sync_status_done"], testing::IsEmpty());
    EXPECT_EQ(game().getOnlineBoss(), OnlineBoss());

    clock.advance(kAfterAnyLockSeconds);
    // The lock has run out, but he still holds the boss from before the 300 hits. An attack on an
    // old version is refused with the same code and no time left, and works after a sync.
    EXPECT_THAT(attack(5000), Reports(VariantMap{{"code", 1}, {"remain_time", 0.0}})) << "his boss is out of date";
    EXPECT_EQ(syncBoss(), Variant(VariantMap()));
    EXPECT_EQ(SaveFile().load()->boss_online.bf_bt_hp, 700);
    EXPECT_TRUE(syncBoss().isNone());
    // 700 - 700 is 0, and a boss is beaten only below that.
    EXPECT_EQ(codeOf(attack(700)), OnlineResultCode::Success);
    EXPECT_EQ(game().getOnlineBoss().id, 1) << "at exactly 0 hit points it lives";
}

TEST_F(BossFightTest, OfAttacksSentAtOnceExactlyOneIsGranted) {
    constexpr int kAttacks = 8;
    struct : AdquireLockServiceDelegate {
        void didServiceAdquireLockFinish(const OnlineBoss*, OnlineResultCode code) override { ++counts[code]; }
        std::map<OnlineResultCode, int> counts;
    } answers;
    // The services must outlive their requests and stay in place while more are added, which a
    // list guarantees. They are declared after the answers they report to, and so are destroyed
    // first.
    std::list<AdquireLockService> services;
    OnlineBoss boss;
    for (int i = 0; i < kAttacks; ++i) {
        ++boss.version;
        boss.history = {{1, i % 2 ? "id-ALICE" : "id-BOBBY", 0, 12, 1, false}};
        services.emplace_back(&answers).sendRequest(boss, game().getOnlineGroupInfo(), game().getOnlineData());
    }
    server.settle();
    EXPECT_EQ(answers.counts[OnlineResultCode::Success], 1);
    EXPECT_EQ(answers.counts[OnlineResultCode::Locked], kAttacks - 1);
}

TEST_F(BossFightTest, FractionalLockLengthsPassTheSignatureCheck) {
    for (double exp = 1003.7; exp < 4000; exp *= 1.09) {
        // Puts the second boss back to full health for each round. As exp stays below 4000, it
        // survives each hit and the attack is a plain success.
        game().getOnlineBoss().id = 2;
        game().getOnlineBoss().bf_bt_hp = 5000;
        ASSERT_EQ(codeOf(attack(exp)), OnlineResultCode::Success) << exp;
        clock.advance(kAfterAnyLockSeconds);
    }
}

TEST_F(BossFightTest, AWinIsReportedUnderTheBeatenBossAlsoAfterTheNextWasHit) {
    fight("ALICE", 300);
    // 1000 - 300 - 800 is below 0, so this fight wins. ALICE's 300 hits are 30 percent of the
    // boss's 1000.
    fight("BOBBY", 800);
    EXPECT_EQ(collectVictories(), 300);
    attack(100);

    const auto share = Reports(VariantMap{
        {"win", true}, {"boss_id", 1}, {"decrease_hp", 300.0}, {"decrease_percent", 30.0}, {"reward", 600.0}});
    become("ALICE");
    EXPECT_THAT(readBoss(), testing::AllOf(share, Reports(VariantMap{{"code", 1}})));
    EXPECT_THAT(attack(1), testing::AllOf(share, Reports(VariantMap{{"code", 1}})));
    clock.advance(kAfterAnyLockSeconds);
    // The read below replaces the stored boss. Putting this older one back makes the sync find the
    // same victory again.
    const OnlineBoss known = game().getOnlineBoss();
    EXPECT_THAT(readBoss(), testing::AllOf(share, Reports(VariantMap{{"code", 11}})));
    game().updateBossData(known);
    EXPECT_THAT(syncBoss().map(), share);

    // Her share was reported four times but is kept once. Collecting the same boss again pays
    // nothing.
    EXPECT_EQ(collectVictories(), 600);
    OnlineDataManager::getInstance()->collectVictory(1);
    EXPECT_EQ(game().getCoin(), 600);
}

TEST_F(BossFightTest, AShareThatNobodyShowedSurvivesARestart) {
    fight("ALICE", 300);
    fight("BOBBY", 800);
    become("ALICE");
    syncBoss();
    become("BOBBY");
    EXPECT_EQ(collectVictories(), 300) << "he quit during his winning fight";
    become("ALICE");
    EXPECT_EQ(collectVictories(), 600);
    become("ALICE");
    EXPECT_EQ(collectVictories(), 0);
}

TEST_F(BossFightTest, TheLastBossReturnsAndPaysItsAttackersHalfWithEachFurtherKill) {
    fight("BOBBY", 1e6);
    fight("BOBBY", 1e6);
    fight("ALICE", 5000);
    // She never hit the first two bosses, so their victories bring her nothing.
    EXPECT_EQ(collectVictories(), 0);
    fight("BOBBY", 1e6);
    EXPECT_EQ(game().getOnlineBoss().id, 3);
    EXPECT_EQ(game().getOnlineBoss().max_boss_level, 3);
    EXPECT_EQ(game().getOnlineBoss().bf_bt_hp, 20000);
    EXPECT_EQ(collectVictories(), 300 + 2000 + 10000);
    become("ALICE");
    EXPECT_THAT(syncBoss().map(), Reports(VariantMap{{"win", true}, {"boss_id", 3}, {"decrease_percent", 25.0}}));
    EXPECT_EQ(collectVictories(), 20000);

    fight("BOBBY", 1e6);
    EXPECT_EQ(collectVictories(), 5000);
    become("ALICE");
    EXPECT_THAT(syncBoss().map(), Reports(VariantMap{{"win", true}, {"reward", 0.0}}));
    EXPECT_EQ(collectVictories(), 0);
    // The halving goes by the player's own kills: BOBBY's second kill paid 5000, while this first
    // one of ALICE pays the full 10000.
    fight("ALICE", 1e6);
    EXPECT_EQ(collectVictories(), 10000);
}

TEST_F(BossFightTest, ANewcomerOrAMemberWhoComesBackSeesAVictoryWithoutAShare) {
    fight("BOBBY", 1e6);
    fight("BOBBY", 1e6);
    collectVictories();
    // Clears the group on the device alone. The server still knows him by his device id, whatever
    // his new name, and joining again brings the boss event without a separate sync.
    game().clearGroupInfo();
    game().clearBossInfo();
    game().updateOnlinePlayerName("ROBERT");
    join(groupId);
    EXPECT_THAT(takeEvent("sync_status_done").map(), Reports(VariantMap{{"win", true}, {"reward", 0.0}}));
    EXPECT_TRUE(OnlineDataManager::getInstance()->getKeptVictory());
    EXPECT_EQ(collectVictories(), 0);
    EXPECT_EQ(game().getOnlineBoss().id, 3);
}

TEST_F(BossFightTest, AMemberWhoMissedTheAnswerToHisLeavingIsPaidInHisNextGroup) {
    const std::string nextGroupId = formGroup({"CAROL"});
    fight("BOBBY", 1e6);
    EXPECT_EQ(collectVictories(), 300);
    game().getOnlineGroupInfo().members.pop_back(); // All that a later read of the group tells him.
    ASSERT_EQ(join(nextGroupId), OnlineResultCode::Success);
    // The first boss of the new group has the same id as the one he was paid for, and must pay
    // again all the same.
    fight("BOBBY", 1e6);
    EXPECT_EQ(collectVictories(), 300);
}

TEST_F(BossFightTest, ReadsThatOverlapAreAllAnswered) {
    OnlineDataManager::getInstance()->syncBossDataInBackground();
    OnlineDataManager::getInstance()->syncGroupInfoInBackground();
    BossBattleManager::getInstance()->getBossStatus();
    BossBattleManager::getInstance()->getGroupInfo();
    for (const char* name : {"sync_status_done", "sync_group_info_done", "get_onlineboss_info", "get_group_info"})
        takeEvent(name);
}

TEST_F(BossFightTest, AFailedRequestLeavesTheStoredBoss) {
    server.stop();
    EXPECT_EQ(attack(300), (VariantMap{{"code", 1000001}}));
    EXPECT_TRUE(syncBoss().isNone());
    server.loseEverything();
    EXPECT_EQ(readBoss(), (VariantMap{{"code", 404}}));
    EXPECT_EQ(game().getOnlineBoss(), OnlineBoss());
}

TEST_F(BossFightTest, AnAttackFromTheFutureHoldsNoLock) {
    OnlineBoss boss;
    const double now = clock.nowMs / 1000;
    // The lock begins one second ahead. It does not hold before that, and holds from exactly that
    // second on.
    boss.history = {{1, "id-ALICE", now + 1, now + 13, 1, false}};
    VariantMap report;
    EXPECT_FALSE(BossBattleManager::checkLocked(boss, report));
    clock.advance(1);
    EXPECT_TRUE(BossBattleManager::checkLocked(boss, report));
    EXPECT_EQ(valueAt(report, "attack_history").list().size(), 1U);
}
