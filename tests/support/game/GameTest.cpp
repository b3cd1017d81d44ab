/*
 * Launches, suspends and ends the game application inside the test. Both kinds of launch go
 * through startLoading, which prepares the tables before it creates the application; launch then
 * waits for the loading threads, and after them for a scene that takes input.
 */
#include "support/game/GameTest.h"

#include "App/GameApplication.h"
#include "App/LoadingScene.h"
#include "Game/Layer/Story/NarrationLayer.h"
#include "Game/Model/ModelManager.h"
#include "engine/base/FrameScheduler.h"
#include "engine/files/FileAccess.h"
#include "engine/files/SettingsStore.h"

GameTest::GameTest() = default;

GameTest::~GameTest() {
    kill();
}

void GameTest::loadTables() {
    if (tableDirectory.empty())
        return;
    FileAccess::getInstance()->setPackageDirectory(tableDirectory);
    // The first request for the manager has to come while the package directory points at the
    // test's tables. Other files are then found in the shipped package again.
    ModelManager::getInstance();
    FileAccess::getInstance()->setPackageDirectory(MORROWKEEP_PACKAGE_DIR);
}

void GameTest::startLoading() {
    loadTables();
    application = GameApplication::create();
    ASSERT_TRUE(application->onLaunchFinished());
    step(0);
}

void GameTest::launch() {
    startLoading();
    ASSERT_TRUE(waitForThreads(LoadingScene::hasFinished));
    waitForScene();
}

void GameTest::launchInWorld(const StateChange& change) {
    loadTables();
    UserGameData start;
    data::initDefaultGameData(start);
    start.current_world = GameWorldID::World2;
    if (change)
        change(start);
    SaveFile().store(start);
    NarrationLayer::markSeen(NarrationLayer::NarrationType::Opening);
    launch();
}

void GameTest::quit() {
    enterBackground();
    kill();
}

void GameTest::kill() {
    GameApplication::shutDown();
    application = nullptr;
    FrameScheduler::getInstance()->clear();
    SettingsStore::getInstance()->unload();
}

void GameTest::enterBackground() {
    application->onEnterBackground();
}

void GameTest::enterForeground() {
    application->onEnterForeground();
}

UserGameData GameTest::savedState() {
    const auto saved = SaveFile().load();
    EXPECT_TRUE(saved) << "There is no usable save";
    // A missing save fails the test without stopping it, so the caller goes on with a default
    // state.
    return saved.value_or(UserGameData());
}

void GameTest::hearNarration() {
    constexpr Vec2 kCorner{2, 2};
    ASSERT_TRUE(waitUntil([] { return find<NarrationLayer>() != nullptr; }, 60));
    // Shared ownership keeps the layer valid for isRunning after the scene has dropped it.
    const auto narration = find<NarrationLayer>()->shared_from_this();
    for (int second = 0; second < 200 && narration->isRunning(); ++second) {
        wait(1, 0.05F);
        if (findText("tap screen >>"))
            tap(kCorner);
    }
    ASSERT_FALSE(narration->isRunning());
}
