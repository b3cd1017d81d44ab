#include "WindowLoop.h"

#include "engine/base/FrameScheduler.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneRunner.h"
#include "engine/sdl/SdlWindow.h"

#include <csignal>
#include <ctime>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// A pause this long between two frames means that the machine slept or the process was stopped.
constexpr auto kSleepGap = 5s;
/// After a hitch, animations go on from where they were instead of jumping.
constexpr std::chrono::duration<double> kLongestFrame = 250ms;
/// How often a minimised game looks for a signal.
constexpr int kBackgroundWaitMs = 500;

volatile std::sig_atomic_t signalled = 0;

/// Unlike the steady clock, this one goes on while the machine sleeps.
std::chrono::duration<double> timeSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

void WindowLoop::catchSignals() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, [](int) { signalled = 1; });
    std::signal(SIGPIPE, SIG_IGN);
}

void WindowLoop::run() {
    lastFrame = timeSinceBoot();
    for (bool closed = false; !closed && !signalled;) {
        for (const SdlWindow::Report report : window.pumpEvents(inBackground ? kBackgroundWaitMs : 0)) {
            closed = closed || report == SdlWindow::Report::Closed;
            setBackground(closed || report == SdlWindow::Report::Minimized);
        }
        if (!inBackground)
            runFrame();
    }
    // A purchase that the store has just confirmed must reach the save.
    FrameScheduler::getInstance()->runPostedTasks();
    setBackground(true);
}

void WindowLoop::setBackground(bool wanted) {
    if (wanted == inBackground)
        return;
    inBackground = wanted;
    if (inBackground)
        application.onEnterBackground();
    else
        application.onEnterForeground();
    lastFrame = timeSinceBoot();
}

void WindowLoop::runFrame() {
    if (timeSinceBoot() - lastFrame > kSleepGap) {
        setBackground(true);
        setBackground(false);
    }
    SceneRunner& runner = *SceneRunner::getInstance();
    const Seconds start = timeSinceBoot();
    runner.update(static_cast<float>(std::min(start - lastFrame, kLongestFrame).count()));
    lastFrame = start;
    runner.draw();
    window.renderer().present();
    std::this_thread::sleep_for(start + Seconds(runner.getFrameInterval()) - timeSinceBoot());
}
