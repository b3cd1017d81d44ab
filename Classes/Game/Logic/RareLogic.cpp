/*
 * Keeps a queue of planned times in the saved state and moves a rare enemy in and out by it. An
 * entry that has come due is taken from the front and sets having_rare, which blocks further
 * arrivals until the stay is over. Planned times are in seconds, while the arrival time is in
 * milliseconds.
 */
#include "Game/Logic/RareLogic.h"

#include "Game/Model/Player/UserGameData.h"
#include "Utils/RandomHelper.h"
#include "Utils/TimerHelper.h"

namespace logic {
namespace {

constexpr std::size_t kScheduleLength = 10;
constexpr int kShortestGapSeconds = 3000;
constexpr int kLongestGapSeconds = 4000;
constexpr double kStayMs = 180 * kMsPerSecond;
/// Rare enemies leave alone a player who owns no soldier with a higher id.
constexpr int kLastBeginnerSoldierId = 2;

} // namespace

void checkAndUpdateRareSchedule(UserGameData& state) {
    while (state.rare_time.size() < kScheduleLength) {
        // Each time builds on the one before, so the list stays in ascending order. If it is empty
        // at 10000, the first entry falls between 13000 and 14000.
        const double previous =
            state.rare_time.empty() ? TimerHelper::getTimeInSecond() : state.rare_time.back().toDouble();
        state.rare_time.emplace_back(previous + RandomHelper::getRandInt(kShortestGapSeconds, kLongestGapSeconds));
    }
}

bool canAppearRareEnemy(const UserGameData& state) {
    // upper_bound finds the first owned id above 2, so owning soldier 3 is enough.
    return !state.having_rare && state.soldiers.upper_bound(kLastBeginnerSoldierId) != state.soldiers.end();
}

void appearRareEnemy(UserGameData& state, double nowMs) {
    state.having_rare = true;
    state.last_rare_time = nowMs;
}

bool checkAppearRareEnemy(UserGameData& state, double nowMs, double& dueSeconds) {
    if (!canAppearRareEnemy(state) || state.rare_time.empty())
        return false;
    const double first = state.rare_time.front().toDouble();
    if (first > nowMs / kMsPerSecond)
        return false;
    // One entry is used per call; others that are due wait until this enemy has left.
    state.rare_time.erase(state.rare_time.begin());
    appearRareEnemy(state, nowMs);
    dueSeconds = first;
    return true;
}

bool canEscapeAllRare(const UserGameData& state, double nowMs) {
    // An enemy that came at 1000000 ms can leave once the clock has passed 1180000.
    return state.having_rare && state.last_rare_time + kStayMs < nowMs;
}

void escapeAllRare(UserGameData& state) {
    state.having_rare = false;
    state.last_rare_time = 0;
}

bool checkEscapeAllRare(UserGameData& state, double nowMs) {
    if (!canEscapeAllRare(state, nowMs))
        return false;
    escapeAllRare(state);
    return true;
}

} // namespace logic
