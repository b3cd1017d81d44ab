/*
 * Brings the game up step by step, runs it, and takes it down again. The command line either
 * yields an exit code at once or the options for a session. The session needs the data package,
 * then the locked profile and a readable save, then the window, and only then are audio, bridge
 * and application made. A step that fails ends the session early, and the process exits with a
 * failure.
 */
#include "Allocator.h"
#include "App/GameApplication.h"
#include "DesktopBridge.h"
#include "Game/Logic/SaveFile.h"
#include "Options.h"
#include "Profile.h"
#include "Utils/Codec/GameSettings.h"
#include "WindowLoop.h"
#include "engine/base/Log.h"
#include "engine/files/FileAccess.h"
#include "engine/scene/SceneRunner.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlWindow.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool openPackage(const std::string& directory) {
    FileAccess::getInstance()->setPackageDirectory(directory);
    // One file stands for the whole package; the others are not looked for here.
    const bool found = FileAccess::getInstance()->exists("data/ObjectNames.plist");
    if (!found)
        ErrorLog("There is no data package in %s; name it with --data", directory.c_str());
    return found;
}

void applySettings(const Options& options) {
    if (options.verbose)
        setLogSink([](LogLevel, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // The environment is read first so that --server can override it.
    GameSettings::current() = GameSettings::fromEnvironment();
    if (!options.serverUrl.empty())
        GameSettings::current().setServerUrl(options.serverUrl);
}

bool play(const Options& options) {
    tuneAllocator();
    applySettings(options);
    // Without a package the profile is not opened, so no directory is created and no lock taken.
    const auto profile = openPackage(options.dataDirectory) ? Profile::open(options.profileDirectory) : nullptr;
    // A save that cannot be read now may be readable once the fault has passed: no new game starts in its place.
    if (!profile || !SaveFile::canBeRead())
        return false;

    // A signal during the launch is only noted, and the loop then ends before its first frame.
    WindowLoop::catchSignals();
    SceneRunner& runner = *SceneRunner::getInstance();
    runner.setWindowOpener(
        [size = options.windowSize](const std::string& title) { return SdlWindow::open(title, size); });
    if (!runner.openWindow("Morrowkeep"))
        return false;
    const auto audio = openSdlAudio();
    AudioPlayer::install(audio.get());
    // The bridge installs itself, so it has to exist before the launch. Being declared before the
    // application, it is also destroyed after it.
    const DesktopBridge bridge(profile->deviceId());

    const auto application = GameApplication::create();
    const bool launched = application->onLaunchFinished();
    if (launched)
        WindowLoop(*application, static_cast<SdlWindow&>(*runner.getWindow())).run();
    GameApplication::shutDown();
    // The audio object dies when this function returns, so the player must let go of it first.
    AudioPlayer::install(nullptr);
    return launched;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = parseOptions(argc, argv);
    if (const auto* options = std::get_if<Options>(&parsed))
        return play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    return *std::get_if<int>(&parsed);
}
