// A long run, of a million events:
//   MORROWKEEP_MONKEY_RUNS=200 MORROWKEEP_MONKEY_EVENTS=5000 build/check/bin/journey_tests --gtest_filter='*Monkey*'
// The runs take the seeds from MORROWKEEP_MONKEY_SEED on. MORROWKEEP_MONKEY_HURRY=1 plays them several times as fast,
// in small windows and with blank pictures, which cannot show what goes wrong only in drawing.

#include "Monkey.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Spelt as in the visit counts, whose keys are class names: a name that matches no class would
// stay at zero and fail a long run.
constexpr std::array kScreens{"LoadingScene",
                              "BeginGameScene",
                              "SelectWorldScene",
                              "NarrationLayer",
                              "HelpLayer",
                              "LocalRootScene",
                              "AttackLayer",
                              "CollectLayer",
                              "AlchemyLayer",
                              "PopUpLayer",
                              "SoldierTableView",
                              "FormationTableView",
                              "FormationChooseTableView",
                              "SettingLayer",
                              "GambleLayer",
                              "DeadLayer",
                              "ConfirmReviewPopUp",
                              "ItemTableView",
                              "CoinShopLayer",
                              "StoneCollectLayer",
                              "AlchemyTableView",
                              "MonsterBornLayer",
                              "BattleBossScene",
                              "OnlineRootScene",
                              "InputNameLayer",
                              "OutGroupOptionLayer",
                              "CreateGroupLayer",
                              "JoinGroupLayer",
                              "InGroupOptionLayer",
                              "GroupInfoLayer",
                              "SpinnerLayer",
                              "BossInfoLayer",
                              "BossResultLayer"};
/// Runs of this many events in all must have come upon every screen.
constexpr unsigned kEventsToSeeAll = 100'000;

// Gives the default only for an unset variable. A value that is no number, an empty one included,
// makes stoul throw, and as the constants below are set before main, that ends the process.
unsigned setting(const char* variable, unsigned otherwise) {
    const char* value = std::getenv(variable);
    return value ? static_cast<unsigned>(std::stoul(value)) : otherwise;
}

const unsigned firstSeed = setting("MORROWKEEP_MONKEY_SEED", 0);
// The default covers each start once, since consecutive seeds take them in turn.
const unsigned runCount = setting("MORROWKEEP_MONKEY_RUNS", Monkey::kStartCount);
const unsigned eventsPerRun = setting("MORROWKEEP_MONKEY_EVENTS", 2000);
const bool hurried = setting("MORROWKEEP_MONKEY_HURRY", 0) != 0;

class MonkeyTest : public Monkey {
public:
    // Judges the runs together, after the last. With the defaults, 6 runs of 2000 events make
    // 12,000, below the 100,000 from which a screen left unseen is a failure; 200 runs of 5000 are
    // well above it.
    static void TearDownTestSuite() {
        for (const char* screen : kScreens) {
            std::printf("%8d %s\n", allVisits[screen], screen);
            EXPECT_TRUE(allVisits[screen] > 0 || allEvents < kEventsToSeeAll) << screen << " never came up";
        }
        std::printf("The store answered %u times, %u of them late, of which %u reached the game\n", storeAnswers.given,
                    storeAnswers.late, storeAnswers.lateReachingTheGame);
    }

protected:
    // Each seed gets a fixture of its own, so the counts of a run move to static totals before it
    // goes.
    void TearDown() override {
        Monkey::TearDown();
        allEvents += eventsPerRun;
        for (const auto& [screen, count] : visits)
            allVisits[screen] += count;
    }

private:
    static inline std::map<std::string, int> allVisits;
    static inline unsigned allEvents = 0;
};

TEST_P(MonkeyTest, BreaksNothing) {
    // Said beforehand, since a crash leaves no time for it.
    std::printf("To repeat: MORROWKEEP_MONKEY_SEED=%u MORROWKEEP_MONKEY_RUNS=1 MORROWKEEP_MONKEY_EVENTS=%u%s\n",
                GetParam(), eventsPerRun, hurried ? " MORROWKEEP_MONKEY_HURRY=1" : "");
    // Output to a pipe or a file is buffered, and a crash would lose the line.
    std::fflush(stdout);
    if (hurried)
        hurry();
    ASSERT_NO_FATAL_FAILURE(begin());
    play(eventsPerRun);
    // Counts failures that are not fatal too, which the check around begin() lets pass.
    if (!HasFailure())
        findWayHome();
}

// Range leaves out its end: seed 3 with 2 runs plays 3 and 4. The tests are named by their seed.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Range(firstSeed, firstSeed + runCount),
                         testing::PrintToStringParamName());

} // namespace
