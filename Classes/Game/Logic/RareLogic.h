#pragma once

struct UserGameData;

/// Rare enemies. They come by a saved schedule, about once an hour, and make taps worth more while they stay.
namespace logic {

/// Tops the schedule up to its full length.
void checkAndUpdateRareSchedule(UserGameData& state);

[[nodiscard]] bool canAppearRareEnemy(const UserGameData& state);
void appearRareEnemy(UserGameData& state, double nowMs);
/// Lets the first entry of the schedule appear if it is due, and gives its planned time.
bool checkAppearRareEnemy(UserGameData& state, double nowMs, double& dueSeconds);

[[nodiscard]] bool canEscapeAllRare(const UserGameData& state, double nowMs);
void escapeAllRare(UserGameData& state);
bool checkEscapeAllRare(UserGameData& state, double nowMs);

} // namespace logic
