/*
 * Derives play time from the saved start time and the current or a given instant, and sets it
 * against a fixed limit. Nothing here changes the state. A start time of 0 means that play has not
 * begun.
 */
#include "Game/Logic/PlayTimeLogic.h"

#include "Game/Logic/ItemLogic.h"
#include "Game/Model/ModelManager.h"
#include "Game/Model/Player/UserGameData.h"
#include "Utils/TimerHelper.h"

#include <algorithm>

namespace logic {
namespace {

constexpr double kPlayTimeLimitSeconds = 0;

} // namespace

bool isGameStart(const UserGameData& state) {
    return state.start_time != 0;
}

double getRealPlayedTime(const UserGameData& state) {
    return isGameStart(state) ? TimerHelper::getTimeInSecond() - state.start_time : 0;
}

// Leaves out the time for which the countdown stood still: with a start at 1000 and 50 seconds
// stopped, the instant 1300 gives 250.
double getPlayedTimeFromStartTo(const UserGameData& state, double seconds) {
    return isGameStart(state) ? seconds - state.start_time - state.time_of_stop_countdown : 0;
}

double getRemainingTime(const UserGameData&) {
    return kPlayTimeLimitSeconds;
}

double getRemainingTimeCurrentlyInBoss(const UserGameData& state) {
    if (!isGameStart(state))
        return kPlayTimeLimitSeconds;
    const double seconds = state.last_boss_begin_time > 0 ? state.last_boss_begin_time : TimerHelper::getTimeInSecond();
    return std::max(0.0, state.start_time + kPlayTimeLimitSeconds - seconds);
}

// Unlike getRemainingTimeCurrentlyInBoss, the result can be negative.
double getCountDownTime(const UserGameData& state, double seconds) {
    if (haveItemType(state, ItemEffect::Type::StopClock)) {
        const UserItem& item = getItemType(state, ItemEffect::Type::StopClock);
        // The purchase time is in milliseconds and the effect in seconds: bought at 2000000 with
        // an effect of 30 gives 2030, which replaces the instant passed in.
        seconds = item.bought / kMsPerSecond + ModelManager::getInstance()->getItem(item.id).effectTime;
    }
    return kPlayTimeLimitSeconds - getPlayedTimeFromStartTo(state, seconds);
}

} // namespace logic
