/*
 * Takes the game through loading, the background, quitting and a new launch, and checks the
 * outcome in the log, the saved state and the calls to the host. The clock is moved by hand, so a
 * day away costs the tests no time.
 */
#include "App/LoadingScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Story/SelectWorldScene.h"
#include "InApp/HostCallbacks.h"
#include "support/game/GameTest.h"

using LifeCycle = GameTest;

TEST_F(LifeCycle, LoadingTakesItsStepsOnceAndAFirstRunEndsInWorldSelection) {
    startLoading();
    shoot("loading");
    ASSERT_TRUE(waitForThreads(LoadingScene::hasFinished));
    waitForScene();
    EXPECT_TRUE(isIn<SelectWorldScene>());
    for (const char* line :
         {"loading step 90", "loading step 95", "loading step 100", "loading step 101", "percent 92.5"})
        EXPECT_EQ(log.count(line), 1) << line;
    EXPECT_EQ(host.callsOf("setWindowSize").at(0), (std::vector<JavaArgument>{320.0F, 568.0F}));
}

TEST_F(LifeCycle, NothingTouchesTheStateUntilLoadingHasFinished) {
    startLoading();
    host_callbacks::addRewardPoint(150);
    enterBackground();
    enterForeground();
    step(0);
    // The 150 coins arrive while loading is under way. They must not be written yet, nor be lost:
    // the saved state has them once loading has finished.
    EXPECT_EQ(profile.read("user-data.dat"), "");
    ASSERT_TRUE(waitForThreads(LoadingScene::hasFinished));
    EXPECT_EQ(savedState().currency[CurrencyType::Coin], 150);
}

TEST_F(LifeCycle, QuittingIsSafeAtEveryStepOfLoading) {
    int round = 0;
    for (const char* line : {"load image step 1", "loading step 100"}) {
        startLoading();
        ASSERT_TRUE(waitForThreads([&] { return log.count(line) > 0; }));
        quit();
        step();
        // The log is kept from round to round, so the count shows that each round began loading
        // afresh: 1, then 2.
        EXPECT_EQ(log.count("loading step 90"), ++round);
    }
    EXPECT_EQ(log.count("loading step 101"), 0);
}

TEST_F(LifeCycle, TheBackgroundSavesAndSilencesAndTheTimeAwayIsPaid) {
    launchInWorld();
    wait(10);
    enterBackground();
    EXPECT_NEAR(savedState().currency[CurrencyType::EXP], 1, 0.01);
    EXPECT_FALSE(audio.isMusicPlaying());

    clock.advance(24 * 3600);
    enterForeground();
    // Ten seconds of play earned 1 EXP, a rate at which a day would bring 8640. The day away adds
    // only 43.2, a two-hundredth of that.
    EXPECT_NEAR(game().getEXP(), 44.2, 0.01);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(host.callsOf("reportFlurryWithEvent").size(), 1U);

    quit();
    clock.advance(24 * 3600);
    launch();
    EXPECT_TRUE(isIn<LocalRootScene>());
    // The second day is paid at launch: 44.2 + 43.2 = 87.4, shown without the fraction.
    EXPECT_TRUE(findText("87 EXP"));
}
