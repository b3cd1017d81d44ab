#pragma once

struct UserGameData;

/// The time played, in seconds. It can be measured against a limit, but that is 0 and nothing enforces it.
namespace logic {

[[nodiscard]] bool isGameStart(const UserGameData& state);

/// These two are 0 before play has begun.
[[nodiscard]] double getRealPlayedTime(const UserGameData& state);
[[nodiscard]] double getPlayedTimeFromStartTo(const UserGameData& state, double seconds);

/// The limit itself.
[[nodiscard]] double getRemainingTime(const UserGameData& state);
/// What is left of the limit, never below 0. It stands still during a boss battle.
[[nodiscard]] double getRemainingTimeCurrentlyInBoss(const UserGameData& state);
/// What is left of the limit at an instant or, while a StopClock item acts, at the end of that item.
[[nodiscard]] double getCountDownTime(const UserGameData& state, double seconds);

} // namespace logic
