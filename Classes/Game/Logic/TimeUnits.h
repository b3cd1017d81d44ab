#pragma once

namespace logic {

/// The running clock counts in milliseconds; speeds, durations and some saved stamps count in seconds.
inline constexpr double kMsPerSecond = 1000;

} // namespace logic
