/*
 * Shows whether crediting a long absence costs more than crediting a short one. Both benchmarks
 * call comeBackAfter, which sets the present that far after the late save's last calculation and
 * runs the same three steps of logic.
 */
#include "Game/Logic/ExpLogic.h"
#include "Utils/TimerHelper.h"
#include "support/BenchGame.h"
#include "support/LateGame.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kMinuteMs = 60 * kMsPerSecond;
constexpr double kYearMs = 365.25 * 24 * 60 * kMinuteMs;

/// What a start credits for the time away. The save that follows it is left out: it would hide any difference.
void comeBackAfter(benchmark::State& state, double awayMs) {
    const BenchGame game;
    const UserGameData left = makeLateGame();
    const double nowMs = left.last_calculate_time + awayMs;
    UserGameData player = left;
    std::vector<int> expired;
    for ([[maybe_unused]] auto iteration : state) {
        // Puts the time and the items back, so that each iteration credits the same absence. The
        // experience is not put back: the check after the loop compares the total of all
        // iterations with the start.
        player.last_calculate_time = left.last_calculate_time;
        player.items = left.items;
        expired.clear();
        logic::updateBaseIncreaseEXPSpeed(player);
        logic::updateEXPOffline(player, nowMs);
        logic::updateIncreaseEXPSpeedWithItemOnline(player, 0, expired, nowMs);
    }
    if (logic::getEXP(player) <= logic::getEXP(left))
        state.SkipWithError("Nothing was earned");
}

void OfflineTenYears(benchmark::State& state) {
    comeBackAfter(state, 10 * kYearMs);
}

void OfflineOneMinute(benchmark::State& state) {
    comeBackAfter(state, kMinuteMs);
}

} // namespace

BENCHMARK(OfflineTenYears)->Unit(benchmark::kMicrosecond);
BENCHMARK(OfflineOneMinute)->Unit(benchmark::kMicrosecond);
