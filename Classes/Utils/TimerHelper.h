#pragma once

#include <string>

inline constexpr double kMsPerSecond = 1000;

/// The wall clock, counted from 1970 in UTC. The player can set it at will, forward or back.
class TimerHelper {
public:
    /// A duration in whole seconds; days count into the hours.
    struct ClockTime {
        int hours;
        int minutes;
        int seconds;
    };

    /// Always a whole number.
    [[nodiscard]] static double getTimeMilliSeconds();
    [[nodiscard]] static int getTimeInSecond();
    /// Whole seconds.
    [[nodiscard]] static double getGlobalTimeInSecond();
    [[nodiscard]] static int getDayFrom1970();
    /// The local calendar text of a moment, ending in a line feed.
    [[nodiscard]] static std::string logTime(double milliseconds);

    /// A negative duration counts as 0.
    [[nodiscard]] static ClockTime splitDuration(double seconds);
    /// "59:59", then "01:00:00".
    [[nodiscard]] static std::string formatTimeToSecondAndMinuteAndHour(double seconds);
};
