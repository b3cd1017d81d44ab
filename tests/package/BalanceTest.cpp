/*
 * Plays the whole game with a simulated player on the test's clock and compares the times in his
 * diary with fixed bounds. play() makes the run and prints its figures, and expectIntendedPace()
 * judges them, for the usual route and for other orders of the kingdoms. The game's singletons
 * hold the state of a run, so the fixture destroys them after each test.
 */
#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/ModelManager.h"
#include "SimulatedPlayer.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>

namespace {

using enum GameWorldID;
using Route = std::vector<GameWorldID>;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

auto isBetween(double least, double most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

/// Holds the shipped tables to the pace that the game is meant to have. Each run prints its figures, for tuning.
class BalanceTest : public ScreenTest {
protected:
    ~BalanceTest() override {
        GameLogicManager::destroyInstance();
        ModelManager::purgeManager();
    }

    SimulatedPlayer::Diary play(const Route& route, SimulatedPlayer::Habits habits = {}) {
        // A whole game logs far too much to keep.
        setLogSink([](LogLevel level, const std::string& line) { EXPECT_EQ(level, LogLevel::Debug) << line; });
        auto diary = SimulatedPlayer(clock, habits).play(route, 30 * kHour);
        // A first hire at -1 s means that nobody was hired.
        std::printf("First hire at %.0f s; at most %.1f min with nothing to buy; bosses at (min):",
                    diary.firstHire.value_or(-1), diary.longestWithNothingToBuy / kMinute);
        for (const double seconds : diary.bossesBeaten)
            std::printf(" %.0f", seconds / kMinute);
        std::puts("");
        return diary;
    }

    static void expectIntendedPace(const SimulatedPlayer::Diary& diary) {
        // Has to come first: front() and back() below may not be called on an empty list.
        ASSERT_EQ(diary.bossesBeaten.size(), kGameWorldIds.size());
        // An empty value fails too, so a game without a hire does not pass.
        EXPECT_THAT(diary.firstHire, testing::Optional(testing::Le(30)));
        EXPECT_THAT(diary.bossesBeaten.front(), isBetween(20 * kMinute, 40 * kMinute));
        EXPECT_THAT(diary.bossesBeaten.back(), isBetween(10 * kHour, 20 * kHour));
        EXPECT_LE(diary.longestWithNothingToBuy, 15 * kMinute);
    }

    const Route usualRoute{World2, World8, World4, World16, World30};
};

class RouteTest : public BalanceTest, public testing::WithParamInterface<Route> {};

TEST_P(RouteTest, KeepsTheIntendedPace) {
    expectIntendedPace(play(GetParam()));
}

// The last world keeps its place and the others are permuted: with five worlds that makes 4! = 24
// routes. next_permutation stops after the descending order, so it gives them all only if
// kGameWorldIds begins in ascending order.
std::vector<Route> everyRoute() {
    std::vector<Route> routes;
    Route route(kGameWorldIds.begin(), kGameWorldIds.end());
    do
        routes.push_back(route);
    while (std::next_permutation(route.begin(), route.end() - 1));
    return routes;
}

INSTANTIATE_TEST_SUITE_P(Kingdoms, RouteTest, testing::ValuesIn(everyRoute()));

TEST_F(BalanceTest, TheReviewRewardStaysWithinThatPace) {
    expectIntendedPace(play(usualRoute, {.reviews = true}));
}

TEST_F(BalanceTest, TheTowerIsNoShortCutToTheEnding) {
    // A player who gambles may be faster at the earlier bosses; just the last one is held to a
    // bound.
    const auto diary = play(usualRoute, {.gambles = true});
    ASSERT_EQ(diary.bossesBeaten.size(), kGameWorldIds.size());
    EXPECT_GE(diary.bossesBeaten.back(), 10 * kHour);
}

} // namespace
