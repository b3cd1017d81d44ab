#pragma once

#include "Game/Logic/GameLogicManager.h"
#include "support/game/ScreenTest.h"

class GameApplication;

/// The whole game in this process, launched as a host launches it.
class GameTest : public ScreenTest {
protected:
    using StateChange = std::function<void(UserGameData&)>;

    GameTest();
    ~GameTest() override;

    /// Starts on whatever the profile holds, and returns while the loading scene runs.
    void startLoading();
    /// The same, but returns when the first playable scene takes input.
    void launch();
    /// Launches on a save in the first kingdom, with the opening seen, after the test's changes to that new game.
    void launchInWorld(const StateChange& change = {});
    /// As closing the window does, which saves.
    void quit();
    /// As a killed process does, which saves nothing.
    void kill();
    void enterBackground();
    void enterForeground();

    [[nodiscard]] static GameLogicManager& game() { return *GameLogicManager::getInstance(); }
    [[nodiscard]] static UserGameData& state() { return *game().getUserGameData(); }
    /// What the save file holds now.
    [[nodiscard]] static UserGameData savedState();

    template <class Scene>
    [[nodiscard]] static bool isIn() {
        return dynamic_cast<Scene*>(runner().getRunningScene()) != nullptr;
    }
    /// Taps through every text of the narration that is up or about to come, and waits for it to wind down.
    void hearNarration();

    /// Where the tables are read from: "" for the shipped ones. Set it before the launch.
    std::string tableDirectory;

private:
    void loadTables();

    std::unique_ptr<GameApplication> application;
};
