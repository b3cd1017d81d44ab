#pragma once

/// The three moments of its life that the host reports to the game, on the main thread and between frames.
class Application {
public:
    virtual ~Application() = default;

    /// Once. False ends the program.
    virtual bool onLaunchFinished() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};
