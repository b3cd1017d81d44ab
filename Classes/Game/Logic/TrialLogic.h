#pragma once

struct UserGameData;

/// The tower trial, which stakes the party's life on a chance of EXP.
namespace logic {

[[nodiscard]] int getTrialLevel(const UserGameData& state);

/// The chance of winning, from 0.2 to 0.7: the smaller the award beside what the party earns anyway, the better.
[[nodiscard]] float getChangeToWinTrial(int level, double baseSpeed);
[[nodiscard]] float getChangeToWinTrial(const UserGameData& state, double baseSpeed);
/// True when the trial is LOST and the party dead. The award is the EXP won, or 0.
bool playTrial(UserGameData& state, double baseSpeed, double& award);

[[nodiscard]] bool canUpgradeTrial(const UserGameData& state);
/// Reports an assertion and changes nothing unless canUpgradeTrial.
bool upgradeTrial(UserGameData& state);

} // namespace logic
