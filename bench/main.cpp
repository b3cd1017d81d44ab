/*
 * Runs the benchmarks and judges them by their ratio to a floor instead of by absolute time. main
 * either writes a late save into a given directory and ends, or starts the library with its own
 * default flags. RatioReporter gathers medians while the runs come in, and at the end compares the
 * pairs in kGoals. A missed goal is printed and does not change the exit code.
 */
#include "Allocator.h"
#include "Utils/Codec/GameSettings.h"
#include "support/BenchGame.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

struct Goal {
    const char* measured;
    const char* floor;
    // With 1.15, a floor of 2 ms allows 2.3 ms.
    double mostTimes;
    /// By the benchmark's own clock instead of processor time.
    bool elapsed;
};

// The server's pair goes by elapsed time because the library reports manually set time as real
// time.
constexpr std::array kGoals{
    Goal{"BattleFrame", "BattleFrameFloor", 1.15, false},
    Goal{"Save", "SaveFloor", 2, true},
    Goal{"Save", "SaveDurableFloor", 2, true},
    Goal{"OfflineTenYears", "OfflineOneMinute", 1.2, false},
    Goal{"Start", "StartFloor", 1.5, true},
    Goal{"ServerStatus", "ServerFloor", 1.5, true},
};

/// Prints each benchmark's median and spread, and at the end sets the medians beside their floors.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With a single repetition there is no median, so the run itself takes its place.
            const bool typical = run.aggregate_name == "median" || run.repetitions == 1;
            if (typical && !run.error_occurred)
                medians.insert_or_assign(run.run_name.function_name, run);
            if (typical || run.error_occurred || run.aggregate_name == "cv")
                ConsoleReporter::ReportRuns({run});
        }
    }

    void Finalize() override {
        for (const Goal& goal : kGoals) {
            // A filter can leave out either side, and a failed run is not stored; at() would then
            // throw.
            if (!medians.contains(goal.measured) || !medians.contains(goal.floor))
                continue;
            const auto time = goal.elapsed ? &Run::GetAdjustedRealTime : &Run::GetAdjustedCPUTime;
            const double ratio = (medians.at(goal.measured).*time)() / (medians.at(goal.floor).*time)();
            std::printf("%-16s %5.2f x %-17s at most %4.2f: %s\n", goal.measured, ratio, goal.floor, goal.mostTimes,
                        ratio <= goal.mostTimes ? "met" : "MISSED");
        }
    }

private:
    std::map<std::string, Run> medians;
};

} // namespace

int main(int argc, char** argv) {
    tuneAllocator();
    openPackage();
    if (argc == 3 && std::string_view(argv[1]) == "--write-profile") {
        writeLateProfile(argv[2]);
        return EXIT_SUCCESS;
    }
    // Has to be set before the sound device opens. SDL's dummy driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Nothing listens there, so that no run talks to somebody's real server.
    GameSettings::current().setServerUrl("http://127.0.0.1:1");

    // Shuffled repetitions spread a busy machine's noise evenly over a benchmark and its floor. Later flags win.
    std::array<std::string, 3> defaults{"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving",
                                        "--benchmark_filter=-Day"};
    std::vector<char*> arguments(argv, argv + argc);
    // Inserts right after the program's name, ahead of the caller's flags. The arguments only
    // point into defaults, which must therefore outlive them.
    for (std::string& flag : defaults)
        arguments.insert(arguments.begin() + 1, flag.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
