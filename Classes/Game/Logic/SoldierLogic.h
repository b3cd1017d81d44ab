#pragma once

#include <vector>

struct Soldier;
struct UserGameData;
struct UserSoldier;

/// The player's fellows: hiring, levelling, unlocking monsters, and the party.
/// An action whose test fails reports an assertion, changes nothing and returns false.
namespace logic {

inline constexpr int kPartySize = 6;
inline constexpr int kTapSoldierId = 1002;     ///< Raises what a tap is worth.
inline constexpr int kOfflineSoldierId = 1003; ///< Raises what is earned while the game is closed.

[[nodiscard]] bool haveSoldier(const UserGameData& state, int id);
/// One that is not owned reports an assertion and comes back at level 0.
[[nodiscard]] const UserSoldier& getSoldier(const UserGameData& state, int id);
[[nodiscard]] bool isSoldierMaxLevel(const UserSoldier& owned);
[[nodiscard]] bool isSoldierMaxLevel(const UserSoldier& owned, const Soldier& record);

/// For an owned soldier this is canUpgradeSoldier.
[[nodiscard]] bool canBuySoldier(const UserGameData& state, int id);
[[nodiscard]] bool canBuySoldier(const UserGameData& state, const Soldier& record);
/// Hires a soldier that is not owned yet. partyChanged also stands for a change of the tap multiplier;
/// newMonster says that a monster has become available.
bool buySoldier(UserGameData& state, int id, bool& partyChanged, bool& newMonster);
bool buySoldier(UserGameData& state, const Soldier& record, bool& partyChanged, bool& newMonster);
/// Hiring without the payment: the soldier also takes a free place in the party.
bool addNewSoldier(UserGameData& state, const UserSoldier& owned, const Soldier& record, bool& partyChanged,
                   bool& newMonster);

[[nodiscard]] bool canUpgradeSoldier(const UserGameData& state, int id);
[[nodiscard]] bool canUpgradeSoldier(const UserGameData& state, const Soldier& record);
bool upgradeSoldier(UserGameData& state, int id, bool& newMonster);
bool upgradeSoldier(UserGameData& state, const Soldier& record, bool& newMonster);

/// Says whether a monster has become available.
bool increaseFellowLevelCount(UserGameData& state, int levels);
/// The fellow levels that a monster's requirement stands for. After a world is finished they count on from there.
[[nodiscard]] int realSoldierLevelRequireCount(const UserGameData& state, int requirement);
/// Whether the fellows have gained enough levels for the monster, and how many are missing.
[[nodiscard]] bool isMonsterUnlocked(const UserGameData& state, int id, int& missing);
[[nodiscard]] bool isMonsterUnlocked(const UserGameData& state, const Soldier& record, int& missing);
/// Whether the wallet covers the monster. If it does not, coinsShort says whether gold is short.
[[nodiscard]] bool canUnlockMonster(const UserGameData& state, int id, bool& coinsShort);
[[nodiscard]] bool canUnlockMonster(const UserGameData& state, const Soldier& record, bool& coinsShort);
bool unlockMonster(UserGameData& state, int id, bool& partyChanged, bool& newMonster);
bool unlockMonster(UserGameData& state, const Soldier& record, bool& partyChanged, bool& newMonster);
[[nodiscard]] bool canUpgradeMonster(const UserGameData& state, int id);
[[nodiscard]] bool canUpgradeMonster(const UserGameData& state, const Soldier& record);

/// Marks the current world's monsters that have become available, and says whether there were any.
bool checkNewMonsterMark(UserGameData& state);
/// A monster is marked once and never again.
bool setHaveNewMonsterMark(UserGameData& state, int id);
[[nodiscard]] bool haveNewMonsterMark(const UserGameData& state);
void setHaveNoNewMonsterMark(UserGameData& state);

/// The owned humans and monsters: slowest first if sorted, else by id.
[[nodiscard]] std::vector<int> getListAttackableSoldier(const UserGameData& state, bool sorted);
/// In the party, or of a kind that works without a place in it.
[[nodiscard]] bool isSoldierAttacking(const UserGameData& state, int id);
[[nodiscard]] bool isSoldierAttacking(const UserGameData& state, const Soldier& record);
/// 0 for an empty position.
[[nodiscard]] int getSoldierIDAtPosition(const UserGameData& state, int position);
/// Puts an owned soldier in the place of whoever holds the position, then sorts the party.
/// The check quietly refuses one that cannot fight or is in the party already.
bool setSoldierPosition(UserGameData& state, int position, int id, bool check = true);
/// Renumbers the party from 0, slowest first.
void sortAttackingFellow(UserGameData& state);

} // namespace logic
