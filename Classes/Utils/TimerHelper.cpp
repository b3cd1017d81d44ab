/*
 * Turns the milliseconds of the current WallClock into seconds, days and text. Each coarser unit
 * is derived from the finer one, so an installed clock governs them all.
 */
#include "Utils/TimerHelper.h"

#include "Utils/Saturate.h"
#include "Utils/WallClock.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>
#include <ctime>

double TimerHelper::getTimeMilliSeconds() {
    return static_cast<double>(WallClock::current().millisecondsSince1970());
}

int TimerHelper::getTimeInSecond() {
    return saturate<int>(getGlobalTimeInSecond());
}

double TimerHelper::getGlobalTimeInSecond() {
    // floor rounds towards the past before 1970 too: -1500 ms give -2, where a cast would give -1.
    return std::floor(getTimeMilliSeconds() / kMsPerSecond);
}

int TimerHelper::getDayFrom1970() {
    constexpr double kSecondsPerDay = 86400;
    return saturate<int>(getGlobalTimeInSecond() / kSecondsPerDay);
}

std::string TimerHelper::logTime(double milliseconds) {
    const std::time_t moment = saturate<int>(milliseconds / kMsPerSecond);
    return std::ctime(&moment);
}

TimerHelper::ClockTime TimerHelper::splitDuration(double seconds) {
    const int whole = std::max(saturate<int>(seconds), 0);
    // For 3725 seconds this gives 1 hour, 62 % 60 = 2 minutes and 5 seconds. Hours have no upper
    // wrap.
    return {whole / 3600, whole / 60 % 60, whole % 60};
}

std::string TimerHelper::formatTimeToSecondAndMinuteAndHour(double seconds) {
    const ClockTime time = splitDuration(seconds);
    if (time.hours >= 100)
        return formatText("%03d:%02d:%02d", time.hours, time.minutes, time.seconds);
    if (time.hours > 0)
        return formatText("%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
    return formatText("%02d:%02d", time.minutes, time.seconds);
}
