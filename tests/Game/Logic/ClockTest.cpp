/*
 * Moves a hand-set clock and checks what time does to experience, taps, items, death and rare
 * enemies. Each test drives the game through the fixture's helpers, then compares totals, posted
 * events with their payloads, or calls that reached the host. Two rates recur in the expected
 * numbers: 0.1 experience a second while the game runs and 0.0005 a second while it is away.
 */
#include "Game/Logic/ExpLogic.h"
#include "Game/Logic/LifeLogic.h"
#include "Game/Logic/PlayTimeLogic.h"
#include "LogicTest.h"
#include "engine/base/Text.h"

using namespace fixture;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum CurrencyType;

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kClose = 1e-4;

class Clock : public LogicTest {
protected:
    // Sets the balance to 1000 coins rather than adding to it, and drops the events and payloads
    // recorded so far, so later checks see just what follows the purchase.
    void buyItem(int id) {
        give(Coin, 1000);
        ASSERT_TRUE(game().buyItem(id));
        takeEvents();
        payloads.clear();
    }

    static void tap(int times) {
        for (int i = 0; i < times; ++i)
            game().handleUserTap();
    }

    [[nodiscard]] double nowSeconds() const { return clock.nowMs / 1000; }
    static JavaArgument tagOf(double dueSeconds) { return formatText("rare_%.0f", dueSeconds); }
};

TEST_F(Clock, NothingHappensUntilPlayBeginsAndItBeginsOnce) {
    game().startGameLogic();
    EXPECT_THAT(takeEvents(), ElementsAre("alive_status"));
    play(2);
    EXPECT_EQ(game().handleUserTap(), 0);
    EXPECT_THAT(takeEvents(), IsEmpty());

    EXPECT_TRUE(game().startNewGame());
    EXPECT_THAT(takeEvents(), ElementsAre("update_exp_speed", "update_coin", "update_exp", "update_exp_speed"));
    const double start = state().start_time;
    play(2);
    EXPECT_FALSE(game().startNewGame());
    EXPECT_EQ(state().start_time, start);
}

TEST_F(Clock, TheFirstMinuteGivesSixExpAFullPageAndOneStone) {
    beginPlay();
    play(25);
    EXPECT_THAT(payloads["coin_appear"], IsEmpty());
    play(35);

    EXPECT_NEAR(game().getEXP(), 6, kClose);
    // Play begins with a full page of 25 coins worth 30 each, so no coin drops here. The stone
    // comes on top of those 25.
    std::vector<Currency> page(25, {Coin, 30});
    page.emplace_back(StoneRed, 1);
    EXPECT_EQ(game().getCoinsInScreen(), page);
    EXPECT_THAT(payloads["coin_appear"], ElementsAre(VariantMap{{"type", 2}, {"value", 1.0}}));
}

TEST_F(Clock, TapsBoostTheSpeedUpToTwentyAndFade) {
    beginPlay();
    tap(5);
    EXPECT_EQ(game().handleUserTap(), 1.0);
    // The base gives 0.1 and the taps 3.5, which is what five taps at 0.5 and a sixth at 1.0 add
    // up to.
    EXPECT_NEAR(game().getExpSpeedOnline(), 3.6, kClose);
    tap(30);
    // The boost stops growing at 25. The rare enemy below multiplies it by ten but leaves the base
    // alone: 25 * 10 + 0.1.
    EXPECT_NEAR(game().getExpSpeedOnline(), 25.1, kClose);

    state().having_rare = true;
    EXPECT_EQ(game().handleUserTap(), 20.0);
    EXPECT_NEAR(game().getExpSpeedOnline(), 250.1, kClose);

    play(2.5);
    EXPECT_EQ(state().tap_count, 1);
    play(0.1);
    EXPECT_NEAR(game().getExpSpeedOnline(), 0.1, kClose);

    for (const auto& [taps, delayMs] :
         std::map<int, float>{{0, 1000}, {2, 1000}, {3, 500}, {6, 500}, {7, 250}, {14, 250}, {15, 125}, {31, 62}})
        EXPECT_EQ(logic::getDelayToDecreaseTapCount(taps), delayMs) << taps;
}

TEST_F(Clock, TheBaseSpeedMultipliesPartyWorldFieldAndReview) {
    beginPlay();
    game().moveToWorld(GameWorldID::World4);
    give(EXP, 1000);
    give(Coin, 1000);
    game().buySoldier(kCheapHuman);
    game().upgradeSoldier(kCheapHuman);
    game().buySoldier(kTapSoldier);
    game().upgradeSoldier(kTapSoldier);
    game().upgradeFieldItem();
    game().setReviewedAppStore();
    // This is 4.1 * 1.5 * 2 = 12.3. Without a world the 2 * 2 drops out below, while the 1.5 and
    // the 2 survive the restart and leave 0.3.
    EXPECT_NEAR(game().getBaseEXPSpeed(), (0.1 + 2 * 2) * 1.5 * 2, kClose);
    EXPECT_EQ(game().handleUserTap(), 0.5 * 2 * 2);

    game().setWorldToNoWhere();
    killAndRestart();
    EXPECT_NEAR(game().getBaseEXPSpeed(), 0.1 * 1.5 * 2, kClose);
}

TEST_F(Clock, ItemsActToTheirLastMillisecondAndNoLonger) {
    beginPlay();
    buyItem(kClickItem);
    EXPECT_EQ(game().handleUserTap(), 1.0);
    buyItem(kOnlineItem);
    tickAfter(600);
    EXPECT_NEAR(game().getExpSpeedOnline(), 0.15, kClose);

    tickAfter(0.001);
    EXPECT_THAT(payloads["update_item_info"], ElementsAre(kClickItem, kOnlineItem));
    EXPECT_NEAR(payloads["update_exp_speed"].back().toDouble(), 0.1, kClose);
}

TEST_F(Clock, TimeAwayEarnsWithoutACap) {
    beginPlay();
    goAway(kDay);
    EXPECT_NEAR(game().getEXP(), 43.2, kClose);
    killAndRestart(3649 * kDay);
    EXPECT_NEAR(game().getEXP(), 43.2 * 3650, 0.01);
    play(2);
    EXPECT_EQ(state().rare_time.size(), 10U);
    EXPECT_THAT(takeEvents(), Not(Contains("enemy_rare_begin")));
}

TEST_F(Clock, AnOfflineItemPaysForItsWindowEvenIfItEndsWhileAway) {
    beginPlay();
    buyItem(kOfflineItem);
    goAway(kHour / 4);
    EXPECT_EQ(game().getItem(kOfflineItem).used, kHour / 4 * 1000);
    goAway(kDay - kHour / 4);
    // 45 is 25 hours at 0.0005 a second: the 24 hours away, plus one more for the item, whose hour
    // is split over both absences.
    EXPECT_NEAR(game().getEXP(), 45, kClose);
    EXPECT_FALSE(game().haveItem(kOfflineItem));
    EXPECT_THAT(payloads["update_item_info"], ElementsAre(kOfflineItem));
}

TEST_F(Clock, APartyThatRevivesWhileAwayEarnsFromThenOn) {
    beginPlay();
    buyItem(kOfflineItem);
    logic::dieNow(state());
    goAway(3 * kHour);
    EXPECT_TRUE(game().isAlive());
    // The first half hour earns nothing because the party is dead. Of the 2.5 hours left, the item
    // doubles the half hour that remains of its own hour: 3 * 3600 * 0.0005 = 5.4.
    EXPECT_NEAR(game().getEXP(), 0.0005 * (2.5 + 0.5) * kHour, kClose);
    EXPECT_NEAR(payloads["update_exp_speed"].back().toDouble(), 0.1, kClose);
}

TEST_F(Clock, AClockSetBackStallsAndTakesNothing) {
    beginPlay();
    tickAfter(10);
    tickAfter(-kHour);
    // The clock now stands 9 seconds after the start, short of the 10 already paid for, so nothing
    // is added. The next 11 seconds lead to 20, and just the 10 beyond the old mark earn.
    tickAfter(kHour - 1);
    EXPECT_NEAR(game().getEXP(), 1, kClose);
    tickAfter(11);
    EXPECT_NEAR(game().getEXP(), 2, kClose);

    // Unlike a running game, a stop and start take the earlier time as the new starting point, so
    // earning resumes at once.
    goAway(-kDay);
    EXPECT_NEAR(game().getEXP(), 2, kClose);
    tickAfter(10);
    EXPECT_NEAR(game().getEXP(), 3, kClose);
}

TEST_F(Clock, GainsTooSmallForAHugeTotalAddUpOnTheClock) {
    beginPlay();
    give(EXP, 0x1p52); // Doubles are 1 apart here.
    // A tick earns about 0.004, which rounding would swallow if it were added straight to this
    // total, so small gains have to be gathered apart first.
    play(60);
    EXPECT_EQ(game().getEXP() - 0x1p52, 6);
}

TEST_F(Clock, TheDeadCountDownAndEarnNothingForThirtyMinutes) {
    beginPlay();
    const double diedMs = clock.nowMs;
    logic::dieNow(state());
    EXPECT_EQ(game().handleUserTap(), 0);
    play(2.5);
    EXPECT_EQ(payloads["count_down"].size(), 3U);

    // One millisecond short of thirty minutes after death. The tick of zero length looks at this
    // moment without moving the clock.
    clock.nowMs = diedMs + 1'799'999;
    tickAfter(0);
    EXPECT_FALSE(game().isAlive());
    takeEvents();
    tickAfter(0.001);
    EXPECT_THAT(takeEvents(), ElementsAre("battle_wait_countdown", "alive_status", "update_exp_speed"));
    tickAfter(10);
    EXPECT_NEAR(game().getEXP(), 1, kClose);
}

TEST_F(Clock, ARareEnemyComesOnScheduleAndLeavesAfterThreeMinutes) {
    beginPlay();
    double previous = nowSeconds();
    for (const Variant& time : state().rare_time) {
        EXPECT_NEAR(time.toDouble() - previous, 3500, 500);
        previous = time.toDouble();
    }

    const double due = state().rare_time.front().toDouble();
    clock.nowMs = (due - 2) * 1000;
    play(1);
    EXPECT_FALSE(state().having_rare);
    play(1);
    EXPECT_EQ(payloads["enemy_rare_begin"].size(), 1U);
    EXPECT_THAT(host.callsOf("cancelFelloLocalNotification"), ElementsAre(ElementsAre(tagOf(due))));
    EXPECT_EQ(state().rare_time.size(), 10U);

    goAway(180);
    EXPECT_THAT(host.callsOf("showFelloLocalNotification"), IsEmpty());
    EXPECT_TRUE(state().having_rare);
    play(1);
    EXPECT_EQ(payloads["enemy_rare_end"].size(), 1U);
}

TEST_F(Clock, TheNextRareEnemyIsAnnouncedAtTheStopAndWithdrawnAtTheStart) {
    beginPlay();
    const double now = nowSeconds();
    state().rare_time = {now - 600, now + 1800, now + 5100};
    game().stopGameLogic();
    EXPECT_THAT(host.callsOf("showFelloLocalNotification"),
                ElementsAre(std::vector<JavaArgument>{"レアモンスターが出現しました。", 1800, tagOf(now + 1800)}));
    EXPECT_EQ(saved().rare_time.size(), 2U);

    // The second time now lies 200 seconds back, longer than the three minutes a rare enemy stays,
    // so it is dropped as well. One time is left because no tick has run to refill the list to
    // ten.
    killAndRestart(2000);
    EXPECT_THAT(
        host.callsOf("cancelFelloLocalNotification"),
        ElementsAre(ElementsAre(tagOf(now - 600)), ElementsAre(tagOf(now + 1800)), ElementsAre(tagOf(now + 5100))));
    EXPECT_EQ(state().rare_time.size(), 1U);
}

TEST_F(Clock, AResetKeepsGoldWaitsForANewBeginningAndLeavesNoNotification) {
    beginPlay();
    give(EXP, 100);
    give(Coin, 700);
    game().buySoldier(kCheapHuman);
    const double due = state().rare_time.front().toDouble();
    game().resetGame();
    play(2);

    EXPECT_EQ(game().getEXP(), 0);
    EXPECT_EQ(game().getCoin(), 700);
    EXPECT_FALSE(saved().soldiers.contains(kCheapHuman));
    EXPECT_THAT(host.callsOf("cancelFelloLocalNotification"), Contains(ElementsAre(tagOf(due))));
    EXPECT_TRUE(game().startNewGame());
    tickAfter(10);
    EXPECT_NEAR(game().getEXP(), 1, kClose);
}

TEST_F(Clock, PlayTimeLeavesOutBattlesAndAStopClockItemFreezesTheCountDown) {
    EXPECT_EQ(game().getRealPlayedTime(), 0);
    beginPlay();
    clock.advance(100);
    game().beginBattleWithBoss();
    clock.advance(8);
    game().endBattleWithBoss(Boss::Mode::Single);
    EXPECT_EQ(game().getRealPlayedTime(), 100);
    EXPECT_EQ(logic::getCountDownTime(state(), nowSeconds()), -100);
    buyItem(kStopClockItem);
    // That is the earlier -100 less 1800; the five seconds added here make no difference.
    EXPECT_EQ(logic::getCountDownTime(state(), nowSeconds() + 5), -1900);
}

} // namespace
