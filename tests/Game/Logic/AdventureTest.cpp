/*
 * Checks the rules behind fights, deaths, trials and rewards without any screen. The tests set
 * amounts and the clock directly, call the game, and then compare the live state, the saved state
 * and the events sent out. The saved state matters because a process may be killed at any moment,
 * and a death or a spent revival must outlast that. Where a rule has a threshold, the values lie
 * just on both sides of it or exactly on it.
 */
#include "Game/Logic/BossLogic.h"
#include "Game/Logic/LifeLogic.h"
#include "Game/Logic/TrialLogic.h"
#include "LogicTest.h"

using namespace fixture;
using testing::ElementsAre;
using testing::IsEmpty;
using enum CurrencyType;
using enum GameWorldID;

namespace {

class Adventure : public LogicTest {
protected:
    Adventure() { beginPlay(); }

    static OnlineAttack attack(const std::string& member, double damage, bool kills = false, int bossId = 1) {
        return {.boss_id = bossId, .attack_member = member, .decrease_hp = damage, .boss_defeated = kills};
    }
};

TEST_F(Adventure, TheBossesComeInOrderWhateverTheOrderOfTheWorlds) {
    // The boss depends on how many worlds are done and not on the world itself, so its id simply
    // counts up. World30 opens only after the other four.
    for (int bossId = 1; const GameWorldID world : {World8, World2, World16, World4, World30}) {
        EXPECT_EQ(game().canMoveToWorld(World30), world == World30);
        EXPECT_FALSE(game().didKillFinalSingleModeBoss());
        ASSERT_TRUE(game().moveToWorld(world));
        const double hp = model().getSingleModeBoss(bossId++).hp;

        // One point short of the boss's hit points loses, and exactly as many win. The defeat has
        // to be in the save at once.
        give(EXP, hp - 1);
        EXPECT_FALSE(game().playWithSingleModeBoss());
        EXPECT_FALSE(saved().alive);
        logic::reviveNow(state());

        give(EXP, hp);
        EXPECT_TRUE(game().playWithSingleModeBoss());
        // A victory does not spend the EXP.
        EXPECT_EQ(game().getEXP(), hp);
        EXPECT_TRUE(game().didKillBossInWorld(world));
        EXPECT_EQ(saved().current_world, NoWhere);
        EXPECT_EQ(saved().last_world, world);
    }
    EXPECT_TRUE(game().didKillFinalSingleModeBoss());
}

TEST_F(Adventure, AFightWithoutABossIsRefused) {
    game().setWorldToNoWhere();
    EXPECT_FALSE(game().playWithSingleModeBoss());
    // Five finished worlds use up the five bosses, even though the entries are all the same world.
    state().finished_world.assign(5, World4);
    game().moveToWorld(World2);
    takeEvents();

    const UserGameData before = state();
    EXPECT_FALSE(game().playWithSingleModeBoss());
    // One entry comes from the attempt in no world and one from the attempt here.
    EXPECT_EQ(log.take("ERROR, no boss in that world"), 2);
    EXPECT_EQ(state(), before);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Adventure, MovingCostsExpAndCoinLevelButStayingDoesNot) {
    give(EXP, 110);
    game().buySoldier(kCheapHuman);
    game().collectTreasure({Coin, 30});
    // The game is already in World2, so this move is free: 110 less the 10 for the soldier leaves
    // 100.
    game().moveToWorld(World2);
    EXPECT_EQ(game().getEXP(), 100);

    game().moveToWorld(World8);
    EXPECT_EQ(game().getEXP(), 0);
    EXPECT_EQ(game().getCoin(), 30);
    // The coins themselves are kept; the total from which the coin level comes starts again at
    // zero.
    EXPECT_EQ(saved().coin_all_time, 0);
    EXPECT_EQ(saved().last_world, World2);
    EXPECT_NEAR(game().getExpSpeedOnline(), 0.6, 1e-6);
}

TEST_F(Adventure, ABattlePausesTheTicksAndItsTimeIsCreditedAfterwards) {
    game().beginBattleWithBoss();
    play(10);
    EXPECT_THAT(takeEvents(), IsEmpty());
    game().endBattleWithBoss(Boss::Mode::Multi);
    EXPECT_EQ(game().getLastDeadTime(), 0);
    // The ten seconds of the battle were held back and are credited by this tick, at 0.1 EXP a
    // second.
    tickAfter(0);
    EXPECT_NEAR(game().getEXP(), 1, 1e-6);

    // The wait after a group battle lasts 10 s, so 9.9 s is just inside it.
    clock.advance(9.9);
    EXPECT_TRUE(game().isWaitingForBattle());
    game().endBattleWithBoss(Boss::Mode::Multi); // No battle is open, so no new wait begins.
    clock.advance(0.1);
    EXPECT_FALSE(game().isWaitingForBattle());
}

TEST_F(Adventure, TheDeadTimeStartsAfterALostBattleButNotAfterAKilledProcess) {
    game().beginBattleWithBoss();
    game().playWithSingleModeBoss();
    EXPECT_THAT(takeEvents(), ElementsAre("alive_status", "update_exp_speed"));
    clock.advance(8);
    game().endBattleWithBoss(Boss::Mode::Single);
    // The full 1,800 s remain although the battle took 8 s, because the dead time starts at its
    // end.
    EXPECT_EQ(game().getDeadRemainingTime(), 1800);

    const double start = state().start_time;
    game().beginBattleWithBoss();
    game().playWithSingleModeBoss();
    // Here the end of the battle is never reached. The dead time then runs from the defeat, and
    // 1,800 less 1,200 leaves 600.
    killAndRestart(1200);
    EXPECT_EQ(game().getDeadRemainingTime(), 600);
    EXPECT_EQ(state().start_time, start);
    tickAfter(600);
    EXPECT_TRUE(game().isAlive());
}

TEST_F(Adventure, BattlesLastByTheShareOfTheBossTakenOff) {
    using enum Boss::Mode;
    for (const auto& [mode, exp, hp, percent, seconds] :
         std::vector<std::tuple<Boss::Mode, double, double, double, double>>{{Single, 5, 1e6, 16.667, 2},
                                                                             {Single, 1e3, 1e6, 50, 5},
                                                                             {Single, 0, 1, 100, 10},
                                                                             {Multi, 4500, 1e4, 45, 4.5},
                                                                             {Multi, 1e300, 1e4, 100, 10}}) {
        // Shares of a single boss fit a ratio of decimal logarithms: 1e3 against 1e6 is 3/6, or
        // 50%, and 5 counts like 10, giving 1/6. A boss with 1 hit point would make the divisor
        // zero and yields 100%. Group bosses use the plain ratio, capped at 100%. The battle lasts
        // 10 s times the share, but at least 2 s.
        give(EXP, exp);
        Boss boss;
        boss.hp = hp;
        boss.mode = mode;
        EXPECT_NEAR(game().getBossHPDecreasePercent(boss), percent, 1e-3);
        EXPECT_NEAR(game().getBossBattleTime(boss), seconds, 1e-3);
    }
}

TEST_F(Adventure, OnlyTheDeadPayForARevivalAndAShareRevivesOnce) {
    give(Coin, 10000);
    EXPECT_TRUE(game().canReviveByCoin());
    // A living player is refused and keeps his coins, although he could afford the revival.
    EXPECT_FALSE(game().reviveByCoin());
    EXPECT_EQ(game().getCoin(), 10000);

    logic::dieNow(state());
    EXPECT_TRUE(game().reviveByCoin());
    EXPECT_EQ(game().getCoin(), 0);
    EXPECT_THAT(takeEvents(), ElementsAre("update_coin", "alive_status", "update_exp_speed"));

    // The restart between the two rounds shows that the used share is remembered in the save.
    for (const bool first : {true, false}) {
        logic::dieNow(state());
        EXPECT_EQ(game().reviveByTwitter(), first);
        EXPECT_EQ(game().isAlive(), first);
        killAndRestart();
    }
}

TEST_F(Adventure, TheTrialsChanceFallsAsItsAwardOutgrowsTheParty) {
    // What counts is how many seconds the party needs to earn the award. Up to 180 s the chance is
    // 0.7, from 18,000 s on it is 0.2, and in between it falls in a straight line: 9,090 s is the
    // middle and gives 0.45. A speed of zero gets the lowest chance.
    constexpr double kAward = 500;
    for (const auto& [speed, chance] : std::map<double, double>{
             {0, 0.2}, {kAward / 18000, 0.2}, {kAward / 9090, 0.45}, {kAward / 180, 0.7}, {1e9, 0.7}})
        EXPECT_NEAR(logic::getChangeToWinTrial(1, speed), chance, 1e-6) << speed;
}

TEST_F(Adventure, ATrialIsWonBelowTheChanceAndLostAtIt) {
    // The chance is scaled to the 31-bit range of the queued random numbers. A draw just below it
    // wins, and one equal to it loses.
    const auto atChance = static_cast<std::uint32_t>(game().getChangeToWinTrial() * 0x1p31F);
    random.queued48 = {atChance - 1000, atChance};
    double award = 0;
    EXPECT_TRUE(game().playGamble(award));
    EXPECT_EQ(award, 500);
    EXPECT_FALSE(game().playGamble(award));
    EXPECT_EQ(award, 0);

    EXPECT_EQ(game().getEXP(), 500);
    // The first event comes from the win and the other two from the loss, which also kills the
    // player.
    EXPECT_THAT(takeEvents(), ElementsAre("update_exp", "alive_status", "update_exp_speed"));
    EXPECT_FALSE(saved().alive);
}

TEST_F(Adventure, AGroupBossAtExactlyNoHitPointsLives) {
    // The boss has 1,000 hit points. Exactly 1,000 leaves it alive at zero, and only more than
    // that kills it; what is left never goes below zero.
    for (const auto& [exp, left, dead] :
         std::vector<std::tuple<double, double, bool>>{{680, 320, false}, {1000, 0, false}, {1001, 0, true}}) {
        give(EXP, exp);
        OnlineBoss boss;
        EXPECT_EQ(game().playWithMultiModeBoss(boss), dead);
        game().updateBossData(boss);
        EXPECT_EQ(game().getOnlineBoss().af_bt_hp, left);
        EXPECT_EQ(game().getOnlineBoss().bf_bt_hp, left);
    }
}

TEST_F(Adventure, AMembersShareOfAGroupBossFollowsDamageAndKills) {
    // Damage is capped at the boss's 1,000 hit points, and a member who took part gets at least 1%
    // and a reward of 1. With 300 damage the reward is 600 without a kill of his own and 300 with
    // one; two kills bring it down to 150. An attack on another boss counts for nothing.
    struct Case {
        std::vector<OnlineAttack> attacks;
        double damage, percent, reward;
    };
    OnlineMember me;
    me.id = "me";
    // The boss has 1000 hit points and is worth 300.
    for (Case share : std::vector<Case>{{{attack("me", 500, false, 2)}, 0, 0, 0},
                                        {{attack("me", 0)}, 0, 1, 1},
                                        {{attack("me", 2), attack("me", 3)}, 5, 1, 150},
                                        {{attack("me", 300)}, 300, 30, 600},
                                        {{attack("me", 300, true)}, 300, 30, 300},
                                        {{attack("me", 900, true), attack("me", 900, true)}, 1000, 100, 150}}) {
        // The friend's attack comes last, so he is the last player, but his 100 must not enter the
        // member's own damage.
        share.attacks.push_back(attack("friend", 100));
        // The id already in the report must survive, as the rewards are added to the report and do
        // not replace it.
        VariantMap report{{"boss_id", 7}};
        logic::getRewardFromMultiBoss(1, share.attacks, me, report);
        EXPECT_EQ(report, (VariantMap{{"boss_id", 7},
                                      {"last_player_id", "friend"},
                                      {"decrease_hp", share.damage},
                                      {"decrease_percent", share.percent},
                                      {"reward", share.reward}}));
    }
}

TEST_F(Adventure, EachGroupBossPaysOnceExceptTheLastUntilTheGroupIsLeft) {
    EXPECT_TRUE(game().receiveReward(2, 100));
    EXPECT_FALSE(game().receiveReward(2, 100));
    EXPECT_TRUE(game().receiveReward(3, 10));
    // Boss 3 is the last one here and pays each time, so the gold is 100 + 10 + 10 = 120.
    EXPECT_TRUE(game().receiveReward(3, 10));
    EXPECT_EQ(game().getCoin(), 120);

    game().getOnlineBoss().history = {attack("me", 1, true, 3)};
    EXPECT_TRUE(game().didKillFinalMultiModeBoss());
    OnlineMember owner = game().getOnlinePlayerInfo();
    owner.role = OnlineMember::Role::Owner;
    // The role is found by looking for the player among the members, so he is placed second to
    // prove that the first entry is not simply taken.
    game().getOnlineGroupInfo().members = {OnlineMember(), owner};
    EXPECT_EQ(game().getOnlineRole(), OnlineMember::Role::Owner);

    game().clearGroupInfo();
    game().clearBossInfo();
    EXPECT_EQ(game().getOnlineRole(), OnlineMember::Role::None);
    EXPECT_EQ(game().getLastBossIDInMultiMode(), 1);
    // Leaving the group also forgets which bosses have paid, so boss 2 pays again in the next
    // group.
    EXPECT_TRUE(game().receiveReward(2, 100));
}

} // namespace
