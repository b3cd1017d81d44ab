#pragma once

#include "support/RecordingRenderer.h"
#include "support/TemporaryDirectory.h"
#include "support/TestClock.h"
#include "support/TestRandom.h"

class GameApplication;

/// Points the engine at the data package that was built with this program.
void openPackage();
/// Writes the save of makeLateGame into a directory, with every narration seen, and makes that the profile.
void writeLateProfile(const std::string& directory);

/// The whole game on a late save, in a window of 640 × 1136 pixels in memory that the software renderer draws.
/// Its clock and its chance are the tests', so every run plays the same.
class BenchGame {
public:
    static constexpr float kFrameSeconds = 1.0F / 60;

    /// Nothing is loaded yet.
    BenchGame();
    ~BenchGame();

    /// Runs frames at the host's pace until loading has finished and the battle page is built and about to fade in.
    void load();
    /// Loads, and goes on until the battle page takes input.
    void launch();

    /// Lets time pass without drawing.
    void step(float seconds = kFrameSeconds);
    static void draw();
    /// Taps the battle page's ground, each time in another place.
    void tap();

    /// From the start of loading on.
    [[nodiscard]] static RecordingRenderer& renderer();

private:
    TemporaryDirectory profile;
    TestClock clock;
    TestRandom random;
    std::unique_ptr<GameApplication> application;
    int taps = 0;
};
