/*
 * Turns amounts and durations into display text. The short forms share one routine that picks the
 * largest fitting unit from formatLimit and may call itself once for the remainder. The speed
 * forms add a decimal to small values and hand over to the short forms from 10,000 on. Durations
 * are split by TimerHelper and then put into words or shown as a clock.
 */
#include "Utils/Format.h"

#include "Utils/DataTypeHelper.h"
#include "Utils/TimerHelper.h"
#include "engine/base/Text.h"

#include <cmath>

namespace format {
namespace {

constexpr double kZeroThreshold = 0x1p-23;
constexpr double kLargestSpeedWithDecimal = 1000;

// With the rest, 123,456,789 takes the unit 1e8 and a count of 1, leaving 23,456,789. The second
// call gives 2,345 of the unit 1e4, hence "1億2,345万"; what lies below the second unit is dropped.
std::string shortForm(double value, char separator, bool withRest, bool fixedWidth) {
    if (std::abs(value) < kZeroThreshold)
        return "0";
    // Written as a negation so that not-a-number leaves here too, as do negative values. An
    // infinity would otherwise make the rest not-a-number.
    if (!(value >= formatLimit[1]) || std::isinf(value))
        return DataTypeHelper::formatNumber(value, separator);
    // Rounded before it is split, a rest of 9,999.6 carries into the unit.
    if (withRest)
        value = std::nearbyint(value);
    std::size_t unit = formatLimit.size() - 1;
    // Stops at index 1 at the latest, since smaller values have already returned.
    while (formatLimit[unit] > value)
        --unit;
    const double count = std::floor(value / formatLimit[unit]);

    std::string text = DataTypeHelper::formatNumber(count, separator);
    if (fixedWidth && unit == formatLimit.size() - 1)
        text = DataTypeHelper::formatNumber(count, '.');
    else if (fixedWidth && !withRest)
        text = formatNumber_fixed4(count, separator);
    text += formatLimitSuffix[unit];

    const double rest = value - count * formatLimit[unit];
    // The second call goes without a rest, so there are never more than two groups. A rest below 1
    // adds nothing: 100,000,000 is "1億".
    return withRest && rest >= 1 ? text + shortForm(rest, separator, false, fixedWidth) : text;
}

} // namespace

std::string formatNumber_short(double value, char separator, bool withRest) {
    return shortForm(value, separator, withRest, false);
}

std::string formatNumber_short_fixed(double value, char separator, bool withRest) {
    return shortForm(value, separator, withRest, true);
}

std::string formatNumber_fixed4(double value, char separator) {
    // Pads to four digits before grouping, so 5 becomes "0,005". Zero stays a single digit.
    return value == 0 ? "0" : DataTypeHelper::groupDigits(formatText("%04.0f", value), separator);
}

std::string formatEXPSpeed(double value) {
    if (value > kLargestSpeedWithDecimal)
        return formatEXP(std::round(value));
    const double whole = std::floor(value);
    const double tenths = std::round((value - whole) * 10);
    // Tenths can round up to a whole: 2.97 gives 2 and 10 tenths, which must read "3" and not
    // "2.10".
    if (tenths == 10)
        return formatEXP(whole + 1);
    return tenths > 0 ? formatText("%s.%01.0f", formatEXP(whole).c_str(), tenths) : formatEXP(whole);
}

std::string formatEXPSpeed_short(double value) {
    // Drops the rest, so 12,345.6 is "1万"; the fixed form below keeps it and gives "1万2,346".
    return value < formatLimit[1] ? formatEXPSpeed(value) : formatNumber_short(value, ',', false);
}

std::string formatEXPSpeed_short_fixed(double value) {
    return value < formatLimit[1] ? formatEXPSpeed(value) : formatNumber_short_fixed(value, ',', true);
}

std::string formatEXP(double value) {
    return formatEXP_noComma(value);
}

std::string formatEXP_noComma(double value) {
    return DataTypeHelper::formatNumber(value, ',');
}

std::string formatEXP_short(double value) {
    return formatNumber_short(value, ',', true);
}

std::string formatEXP_short_fixed(double value) {
    return formatNumber_short_fixed(value, ',', true);
}

std::string formatCoin(double value) {
    return DataTypeHelper::formatNumber(value, ',');
}

std::string formatCoin_short(double value) {
    return formatNumber_short(value, ',', true);
}

std::string formatTime(double seconds) {
    const TimerHelper::ClockTime time = TimerHelper::splitDuration(seconds);
    std::string words;
    int parts = 0;
    const auto add = [&](int amount, const std::string& text) {
        // Parts of 0 are skipped, and a space goes before each part but the first: one hour and
        // five seconds give "1 時間 5 秒".
        if (amount != 0)
            words += parts++ == 0 ? text : " " + text;
    };
    add(time.hours, formatText("%d 時間", time.hours));
    add(time.minutes, formatText("%d 分", time.minutes));
    add(time.seconds, formatText("%d 秒", time.seconds));
    return parts == 0 || parts == 3 ? TimerHelper::formatTimeToSecondAndMinuteAndHour(seconds) : words;
}

} // namespace format
