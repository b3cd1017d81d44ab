#pragma once

#include <functional>
#include <memory>
#include <string_view>

/// Calls timers on the main thread, as frames pass. A timer is known by its target and a key of the target's choice.
/// Timers may be scheduled and unscheduled from inside any timer; a new one first runs in the next frame.
/// A target unschedules its timers before it dies. (Scene nodes do so by themselves: see GraphNode::schedule.)
class FrameScheduler {
public:
    /// Gets the seconds since its previous call, or since it was scheduled.
    using Callback = std::function<void(float)>;
    static constexpr float kEveryFrame = 0;

    static FrameScheduler* getInstance();

    /// A timer that already runs takes the new interval and callback and keeps the time it has waited.
    /// However long a frame is, it fires a timer once.
    void schedule(const void* target, std::string_view key, float intervalSeconds, Callback callback);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);
    /// Stops or restarts time for the timers that a target has now.
    void setPaused(const void* target, bool paused);

    /// Runs a task on the main thread, with the next frame. This is the one operation open to every thread.
    void post(std::function<void()> task);
    /// Runs the tasks posted so far, without letting time pass.
    void runPostedTasks();

    /// One frame: the posted tasks, then the timers in the order in which they were scheduled.
    void update(float seconds);
    /// Drops every timer and task.
    void clear();

private:
    struct State;

    FrameScheduler();
    ~FrameScheduler();

    std::unique_ptr<State> state;
};
