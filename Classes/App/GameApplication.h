#pragma once

#include "engine/scene/Application.h"

#include <memory>

/// The game as its host sees it.
class GameApplication : public Application {
public:
    /// The start-up entry. The host has named the data package and the writable directory before.
    [[nodiscard]] static std::unique_ptr<GameApplication> create();
    /// Ends the scenes, closes the window and destroys every manager, so that the game could launch again.
    /// It does not save: entering the background does.
    static void shutDown();

    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
