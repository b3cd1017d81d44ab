/*
 * Drives the whole game without a host: it supplies the profile, the window, the passing of time
 * and the touches. The constructor writes the late save and sets the window opener before load
 * creates the application, so the launch finds both. The engine's singletons outlive a BenchGame,
 * which is why its destructor shuts the game down and clears the scheduler for the next one.
 */
#include "support/BenchGame.h"

#include "App/GameApplication.h"
#include "App/LoadingScene.h"
#include "Game/Layer/Story/NarrationLayer.h"
#include "Game/Logic/SaveFile.h"
#include "Game/Model/ModelManager.h"
#include "engine/base/FrameScheduler.h"
#include "engine/files/FileAccess.h"
#include "engine/files/SettingsStore.h"
#include "engine/scene/SceneRunner.h"
#include "support/LateGame.h"
#include "support/game/HeadlessWindow.h"

#include <filesystem>
#include <thread>

namespace {

class RecordingWindow final : public Window {
public:
    RecordingRenderer& renderer() override { return recorder; }
    void setTextInput(std::optional<Rect>) override {}

private:
    // Declared before the recorder, which takes this window's renderer when it is built.
    HeadlessWindow window{{640, 1136}};
    RecordingRenderer recorder{window.renderer()};
};

SceneRunner& runner() {
    return *SceneRunner::getInstance();
}

} // namespace

void openPackage() {
    // Goes by the program's own place, not the working directory: /b/bench/run gives /b, and the
    // package is /b/package.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    FileAccess::getInstance()->setPackageDirectory(build / "package");
    FileAccess::getInstance()->setSearchPaths({"data"});
}

void writeLateProfile(const std::string& directory) {
    FileAccess::getInstance()->setWritableDirectory(directory);
    SettingsStore::getInstance()->unload();
    SaveFile().store(makeLateGame());
    using Narration = NarrationLayer::NarrationType;
    // Relies on the narrations having consecutive values from the first to the last.
    for (int type = int(Narration::Opening); type <= int(Narration::DemonCastle); ++type)
        NarrationLayer::markSeen(Narration(type));
}

BenchGame::BenchGame() {
    writeLateProfile(profile.path());
    ModelManager::purgeManager();
    runner().setWindowOpener([](const std::string&) { return std::make_unique<RecordingWindow>(); });
}

BenchGame::~BenchGame() {
    GameApplication::shutDown();
    FrameScheduler::getInstance()->clear();
}

void BenchGame::load() {
    application = GameApplication::create();
    if (!application->onLaunchFinished())
        throw std::runtime_error("The game did not launch");
    for (;;) {
        // Taken before the step, so that the work of a frame counts towards its interval; a frame
        // that overruns is followed by no sleep.
        const auto start = std::chrono::steady_clock::now();
        step();
        if (LoadingScene::hasFinished())
            return;
        draw();
        std::this_thread::sleep_until(start + std::chrono::duration<double>(runner().getFrameInterval()));
    }
}

void BenchGame::launch() {
    load();
    while (!runner().takesInput())
        step();
}

void BenchGame::step(float seconds) {
    // The clock moves first, so that the update already reads the new time.
    clock.advance(seconds);
    runner().update(seconds);
}

void BenchGame::draw() {
    runner().draw();
    renderer().present();
}

void BenchGame::tap() {
    ++taps;
    // Stays within x 120 to 199 and y 250 to 309. The third tap lands at 120 + 111 % 80 = 151 and
    // 250 + 69 % 60 = 259.
    const Touch touch{0, {float(120 + taps * 37 % 80), float(250 + taps * 23 % 60)}};
    runner().beginTouch(touch);
    runner().endTouch(touch);
}

RecordingRenderer& BenchGame::renderer() {
    // The cast holds because the constructor's opener makes only RecordingWindows; the window must
    // already be open.
    return static_cast<RecordingWindow*>(runner().getWindow())->renderer();
}
