#pragma once

#include <vector>

struct GameWorld;
struct Soldier;
struct UserGameData;

/// How fast the party earns EXP, in EXP per second, and what it earns while the game is closed.
namespace logic {

inline constexpr int kMaxTapCount = 20;

[[nodiscard]] double getEXP(const UserGameData& state);
/// An amount that is not above 0 changes nothing.
void addEXP(UserGameData& state, double amount);
/// Credits a span at a speed. One that runs backwards earns nothing.
void updateEXP(UserGameData& state, double startMs, double endMs, double speed);

[[nodiscard]] double getEXPSpeedOfSoldierInWorld(const Soldier& soldier, int level, const GameWorld& world);
[[nodiscard]] double getEXPSpeedOfSoldierInWorld(int soldierId, int level, int worldId);
/// Of an owned soldier, at its level; 0 outside a world.
[[nodiscard]] double getEXPSpeedOfSoldierInCurrentWorld(const UserGameData& state, int soldierId);

/// Recomputes base_exp_speed and tap_multiplier from the fellows, the field and the review.
void updateBaseIncreaseEXPSpeed(UserGameData& state);
/// Recomputes item_exp_speed and item_tap_multiplier from those. Removes the items whose time is over, appends their
/// ids and says whether there were any.
bool updateIncreaseEXPSpeedWithItemOnline(UserGameData& state, double elapsedMs, std::vector<int>& expired,
                                          double nowMs);
/// Recomputes online_exp_speed from those and the counted taps, and gives the bonus of the last tap.
void updateEXPSpeedByTap(UserGameData& state, bool isTap, double& lastBonus);
/// 0 while the party is dead.
[[nodiscard]] double getExpSpeedOnline(const UserGameData& state);

/// A tap beyond kMaxTapCount only puts off the decay.
void countTap(UserGameData& state, double nowMs);
/// Lets at most one counted tap decay, and says whether one did.
bool tryDecreaseTapCount(UserGameData& state, double nowMs);
/// In ms. The more taps there are, the faster they fade.
[[nodiscard]] float getDelayToDecreaseTapCount(int tapCount);

/// 0 while the party is dead.
[[nodiscard]] double getBaseExpSpeedOffline(const UserGameData& state);
/// Credits the EXP earned while the game was closed, reviving the party on the way if its time was up.
/// A clock set back earns nothing. Offline items that have ended are removed.
void updateEXPOffline(UserGameData& state, double nowMs);
/// Credits one span, with each Offline item's share for the part of it in which the item was active.
void updateEXPOfflineWithAliveStatus(UserGameData& state, double toMs, double fromMs, bool alive);

} // namespace logic
