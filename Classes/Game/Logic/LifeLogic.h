#pragma once

struct UserGameData;

/// The party's death and its ways back.
namespace logic {

inline constexpr double kDeadTimeMs = 30 * 60 * 1000;
inline constexpr double kReviveCost = 10000; ///< Gold.

void dieImmediately(UserGameData& state, double nowMs);
void dieNow(UserGameData& state);
void reviveNow(UserGameData& state);

/// Dead, and the dead time is over.
[[nodiscard]] bool canRevive(const UserGameData& state, double nowMs);
bool tryReviveByTime(UserGameData& state, double nowMs);
/// Looks at the wallet only.
[[nodiscard]] bool canReviveByCoin(const UserGameData& state);
/// Quietly refuses a living party, since the dead time can end while the player thinks it over.
bool reviveByCoin(UserGameData& state);

/// All three give seconds: 0 while alive, below 0 once overdue. The suffix is the unit of the argument.
[[nodiscard]] double getDeadRemainingTime_millies(const UserGameData& state, double nowMs);
[[nodiscard]] double getDeadRemainingTime_sec(const UserGameData& state, double nowSeconds);
[[nodiscard]] double getDeadRemainingTime(const UserGameData& state);

} // namespace logic
