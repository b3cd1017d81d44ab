/*
 * Builds actions out of other actions, and instant ones out of functions. Time is handed along as
 * a budget: advance takes the seconds available and returns what is left, or nothing while the
 * action still goes on. One ActionRun is shared by all levels, so a stop set by any step is seen
 * by those around it. A composite resets its own progress when it ends, which is what lets Repeat
 * run it again.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/GraphNode.h"

#include <algorithm>

namespace act {
namespace {

class Instant final : public TimedAction {
public:
    explicit Instant(std::function<void(GraphNode&)> what) : effect(std::move(what)) {}

    std::optional<double> advance(ActionRun& run, double seconds) override {
        effect(run.node);
        return seconds;
    }
    [[nodiscard]] bool isInstant() const override { return true; }

private:
    std::function<void(GraphNode&)> effect;
};

class Sequence final : public TimedAction {
public:
    explicit Sequence(std::vector<Action> list) : steps(std::move(list)) {}

    std::optional<double> advance(ActionRun& run, double seconds) override {
        // The position is kept between frames. Given 0.6 s, a delay of 0.5 s hands 0.1 s to the
        // step after it at once.
        for (; current < steps.size(); ++current) {
            // Composites do not report themselves as instant, so a stopped sequence halts before a
            // nested one, even if that holds only calls.
            if (run.stopped && !steps[current]->isInstant())
                return std::nullopt;
            const auto left = steps[current]->advance(run, seconds);
            if (!left)
                return std::nullopt;
            seconds = *left;
        }
        current = 0;
        return seconds;
    }

private:
    std::vector<Action> steps;
    std::size_t current = 0;
};

class Spawn final : public TimedAction {
public:
    // The size comes from parts, because list has been moved from by then; parts must stay
    // declared before ended.
    explicit Spawn(std::vector<Action> list) : parts(std::move(list)), ended(parts.size()) {}

    std::optional<double> advance(ActionRun& run, double seconds) override {
        double unused = seconds;
        for (std::size_t i = 0; i < parts.size() && !run.stopped; ++i) {
            // An ended part is ready to begin anew, so advancing it again would restart it.
            if (ended[i])
                continue;
            const auto left = parts[i]->advance(run, seconds);
            ended[i] = left.has_value();
            // The longest part decides: leftovers of 0.2 and 0.05 give 0.05, and a part still
            // going counts as 0.
            unused = std::min(unused, left.value_or(0));
        }
        if (std::find(ended.begin(), ended.end(), false) != ended.end())
            return std::nullopt;
        ended.assign(parts.size(), false);
        return unused;
    }

private:
    std::vector<Action> parts;
    std::vector<bool> ended;
};

class Repeat final : public TimedAction {
public:
    /// Without a count it goes on for ever.
    Repeat(Action body, std::optional<int> count) : action(std::move(body)), times(count) {}

    std::optional<double> advance(ActionRun& run, double seconds) override {
        // A body of 0.5 s given 1.2 s runs twice and enters its third round with 0.2 s. A count of
        // 0 ends at once and returns all the time.
        while (!times || done < *times) {
            const auto left = run.stopped ? std::nullopt : action->advance(run, seconds);
            // An endless loop that takes no time gets one round a frame.
            if (!left || (!times && *left >= seconds))
                return std::nullopt;
            seconds = *left;
            done += times ? 1 : 0;
        }
        done = 0;
        return seconds;
    }

private:
    Action action;
    std::optional<int> times;
    int done = 0;
};

} // namespace

Action call(std::function<void()> function) {
    return std::make_unique<Instant>([function = std::move(function)](GraphNode&) {
        // Calling an empty std::function would throw.
        if (function)
            function();
    });
}

Action show() {
    return std::make_unique<Instant>([](GraphNode& node) { node.setVisible(true); });
}

Action removeSelf() {
    return std::make_unique<Instant>([](GraphNode& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action spawn(std::vector<Action> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

Action repeat(Action action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

Action repeatForever(Action action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

} // namespace act
