#pragma once

struct UserGameData;

/// The field: levels bought with gold, each with a factor on the base EXP speed.
namespace logic {

[[nodiscard]] bool isMaxLevelField(const UserGameData& state);
[[nodiscard]] bool canUpgradeField(const UserGameData& state);
/// Reports an assertion and changes nothing unless canUpgradeField.
bool upgradeField(UserGameData& state);

} // namespace logic
