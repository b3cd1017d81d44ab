#pragma once

#include <array>
#include <string>

/// Amounts and durations as the screens show them.
namespace format {

inline constexpr std::array<double, 6> formatLimit{0, 1e4, 1e8, 1e12, 1e16, 1e20};
inline constexpr std::array<const char*, 6> formatLimitSuffix{"", "万", "億", "兆", "京", "垓"};

/// The largest unit, and with the rest one more group: "1億5万".
[[nodiscard]] std::string formatNumber_short(double value, char separator, bool withRest);
/// The same with a second group of fixed width, so that a running figure does not jitter: "1億0,005万".
[[nodiscard]] std::string formatNumber_short_fixed(double value, char separator, bool withRest);
[[nodiscard]] std::string formatNumber_fixed4(double value, char separator);

/// Up to 1000 with one decimal, unless that is 0.
[[nodiscard]] std::string formatEXPSpeed(double value);
[[nodiscard]] std::string formatEXPSpeed_short(double value);
[[nodiscard]] std::string formatEXPSpeed_short_fixed(double value);
[[nodiscard]] std::string formatEXP(double value);
/// Grouped with commas all the same.
[[nodiscard]] std::string formatEXP_noComma(double value);
[[nodiscard]] std::string formatEXP_short(double value);
[[nodiscard]] std::string formatEXP_short_fixed(double value);
[[nodiscard]] std::string formatCoin(double value);
[[nodiscard]] std::string formatCoin_short(double value);

/// In words ("1 分 5 秒"), or as a clock when all three parts or none of them are there.
[[nodiscard]] std::string formatTime(double seconds);

} // namespace format
