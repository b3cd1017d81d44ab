#pragma once

#include "Game/Model/Balance/Boss.h"
#include "engine/base/Variant.h"

struct OnlineAttack;
struct OnlineBoss;
struct OnlineMember;
struct UserGameData;

/// Boss fights. The player's EXP is the damage dealt; it is compared, not spent.
namespace logic {

/// Opens a battle and returns its start, in seconds since 1970.
double beginBattleWithBoss(UserGameData& state);
/// Closes an open battle. Its length counts neither as play time nor as time spent dead.
void endBattleWithBoss(UserGameData& state, Boss::Mode mode);
/// From 0 to 100: linear for a group boss, logarithmic for a world's.
[[nodiscard]] float getBossDecreasePercent(const UserGameData& state, const Boss& boss);

/// The seconds that a fight takes to remove that share.
[[nodiscard]] double getBossBattleTime(float decreasePercent);

/// The boss that comes next follows from the number of finished worlds, whichever world the player is in.
[[nodiscard]] int getNextSingleModeBossID(const UserGameData& state);
/// Reports an assertion outside a world and when no boss is left.
[[nodiscard]] bool requireSingleModeBoss(const UserGameData& state);
/// Fights the next boss. Without one it reports the assertion, changes nothing and returns false.
bool playWithSingleModeBoss(UserGameData& state);
/// True when won, which finishes the world of a single-mode boss. A loss kills the party.
bool playWithBoss(UserGameData& state, const Boss& boss);
[[nodiscard]] bool didKillFinalSingleModeBoss(const UserGameData& state);

[[nodiscard]] bool canBattleWithBossInMultiMode(const UserGameData& state, int bossId);
/// Fills in the boss's state after the battle. At exactly 0 hit points it still lives.
void calculateMultiBossInfoAfterBattle(const UserGameData& state, OnlineBoss& boss);
/// The same, and true when the boss is dead.
bool playWithMultiModeBoss(const UserGameData& state, OnlineBoss& boss);
/// Seconds until the next group fight; below 0 once the wait is over.
[[nodiscard]] double getWaitForBattleRemainingTime(const UserGameData& state, double nowMs);
[[nodiscard]] bool isWaitingForBattle(const UserGameData& state, double nowMs);

/// Adds a member's share of a group boss to a report: "boss_id", "last_player_id", "decrease_hp", "decrease_percent"
/// and "reward". Keys that the report already has stay as they are. Always true.
bool getRewardFromMultiBoss(int bossId, const std::vector<OnlineAttack>& attacks, const OnlineMember& member,
                            VariantMap& report);

} // namespace logic
