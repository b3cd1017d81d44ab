#pragma once

#include <chrono>

class Application;
class SdlWindow;

/// Runs a launched game in its window, frame by frame, and tells it when it goes to the background and comes back.
class WindowLoop {
public:
    WindowLoop(Application& game, SdlWindow& gameWindow) : application(game), window(gameWindow) {}

    /// From now on SIGTERM, SIGINT and SIGHUP end the loop instead of the process.
    static void catchSignals();

    /// Returns when the window is closed or a signal came. The game is in the background then, and so has saved.
    void run();

private:
    using Seconds = std::chrono::duration<double>;

    void setBackground(bool wanted);
    void runFrame();

    Application& application;
    SdlWindow& window;
    bool inBackground = false;
    Seconds lastFrame{};
};
