/*
 * Keeps timers and posted tasks, and runs both from update. Unscheduling only clears a timer's
 * live flag; sweep takes dead timers out once the loop is over, so callbacks can change the
 * schedule while it runs. The task list is the only state under a lock, and the timers belong to
 * the main thread.
 */
#include "engine/base/FrameScheduler.h"

#include <cmath>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

/// Sixty float frames of 1/60 s must count as a whole second.
constexpr double kToleranceSeconds = 1e-5;

struct Timer {
    const void* target = nullptr;
    std::string key;
    double interval = 0;
    /// Shared, because a running callback may replace itself.
    std::shared_ptr<FrameScheduler::Callback> callback;
    double sinceCall = 0;
    double phase = 0; ///< Like sinceCall, but it keeps what a frame overshot, so the rate holds.
    bool paused = false;
    bool live = true;

    void advance(double seconds) {
        sinceCall += seconds;
        phase += seconds;
        if (phase + kToleranceSeconds < interval)
            return;
        // With an interval of 1 s and frames of 0.6 s, the second frame fires at 1.2 and keeps
        // 0.2. Whole intervals missed in a long frame are dropped. Firing a hair early leaves a
        // slightly negative phase, which the next round makes up. An interval of 0 must not reach
        // fmod, which would give NaN.
        phase = interval > 0 ? std::fmod(phase + kToleranceSeconds, interval) - kToleranceSeconds : 0;
        // This copy keeps the function alive if it reschedules its own timer while it runs.
        const auto running = callback;
        (*running)(static_cast<float>(std::exchange(sinceCall, 0)));
    }
};

} // namespace

struct FrameScheduler::State {
    // Held by pointer, so a timer keeps its address when a callback makes the list grow.
    std::vector<std::unique_ptr<Timer>> timers;
    std::mutex taskMutex;
    std::vector<std::function<void()>> tasks;

    [[nodiscard]] Timer* find(const void* target, std::string_view key) const {
        for (const auto& timer : timers) {
            // Dead timers are passed over, so one that is unscheduled and scheduled again in the
            // same frame starts afresh at the end of the list.
            if (timer->live && timer->target == target && timer->key == key)
                return timer.get();
        }
        return nullptr;
    }

    void sweep() {
        // Destroying a callback can destroy a target, which calls back in; so the list is made whole first.
        std::vector<std::unique_ptr<Timer>> dead;
        for (auto& timer : timers) {
            if (!timer->live)
                dead.push_back(std::move(timer));
        }
        std::erase(timers, nullptr);
    }
};

FrameScheduler::FrameScheduler() : state(std::make_unique<State>()) {}
FrameScheduler::~FrameScheduler() = default;

FrameScheduler* FrameScheduler::getInstance() {
    // Never destroyed: targets still unschedule themselves while the process ends.
    static auto* instance = new FrameScheduler;
    return instance;
}

void FrameScheduler::schedule(const void* target, std::string_view key, float intervalSeconds, Callback callback) {
    Timer* timer = state->find(target, key);
    if (!timer) {
        timer = state->timers.emplace_back(std::make_unique<Timer>()).get();
        timer->target = target;
        timer->key = key;
    }
    timer->interval = intervalSeconds;
    // A new object rather than an assignment into the old one, which may be running now.
    timer->callback = std::make_shared<Callback>(std::move(callback));
}

void FrameScheduler::unschedule(const void* target, std::string_view key) {
    if (Timer* timer = state->find(target, key))
        timer->live = false;
}

void FrameScheduler::unscheduleAll(const void* target) {
    for (const auto& timer : state->timers)
        timer->live = timer->live && timer->target != target;
}

void FrameScheduler::setPaused(const void* target, bool paused) {
    for (const auto& timer : state->timers) {
        if (timer->target == target)
            timer->paused = paused;
    }
}

void FrameScheduler::post(std::function<void()> task) {
    const std::scoped_lock lock(state->taskMutex);
    state->tasks.push_back(std::move(task));
}

void FrameScheduler::runPostedTasks() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(state->taskMutex);
        // Taken out under the lock but run without it, so a task can post another; that one waits
        // for the next call.
        due.swap(state->tasks);
    }
    for (const auto& task : due)
        task();
}

void FrameScheduler::update(float seconds) {
    // Counted before the tasks run, so timers that they schedule also wait for the next frame.
    const std::size_t count = state->timers.size();
    runPostedTasks();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *state->timers[i];
        if (timer.live && !timer.paused)
            timer.advance(seconds);
    }
    state->sweep();
}

void FrameScheduler::clear() {
    for (const auto& timer : state->timers)
        timer->live = false;
    // Shrinks the list at once, so clear belongs outside update, whose loop relies on its count.
    state->sweep();
    // Declared before the lock, so the tasks are destroyed after it is released, and their
    // destructors may post.
    std::vector<std::function<void()>> dropped;
    const std::scoped_lock lock(state->taskMutex);
    dropped.swap(state->tasks);
}
