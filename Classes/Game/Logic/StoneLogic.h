#pragma once

#include "Game/Model/CurrencyModel.h"

struct UserGameData;

/// The coin page: the coins and stones that drop there, picking them up, and buying stones.
namespace logic {

[[nodiscard]] bool isStone(CurrencyType type);

/// From 1 to 11, by the gold collected in this world. Higher levels drop fewer coins and more stones.
[[nodiscard]] int getCoinLevel(const UserGameData& state);
[[nodiscard]] bool isMaxCoinLevel(const UserGameData& state, int level);

/// Drops at most one stone or coin that is due. Without a drop the output is an empty Currency.
bool tryCreateStone(UserGameData& state, double nowMs, Currency& dropped);
/// Fills the page with coins, the first time only.
void checkAndFillCoin(UserGameData& state, double nowMs);
/// Adds only a value above 0. Returns how many things lie on the page.
int addCoinToScreen(UserGameData& state, CurrencyType type, double value);
/// Moves a coin or stone from the page to the wallet. False when no such thing lies there.
bool collectTreasure(UserGameData& state, CurrencyType type, double value);

/// Seconds from one coin to the next.
[[nodiscard]] double getDelayCreateCoin(const UserGameData& state);
/// Every coin is worth the same.
[[nodiscard]] double valueOfCoinCreateAt(double dueSeconds, double startSeconds);

/// Milliseconds from one stone to the next.
[[nodiscard]] double calculateDelayCreateStone(const UserGameData& state);
/// Starts the wait for the next stone.
void updateStoneAppearTime(UserGameData& state, double nowMs);
[[nodiscard]] bool haveStoneInScreen(const UserGameData& state);
/// False outside a world and while a stone lies on the page.
bool createStone(UserGameData& state, double nowMs, CurrencyType& colour);
/// The first stones are those that the world's first monsters ask for. Later ones favour the scarce colours.
[[nodiscard]] CurrencyType randomStone(const UserGameData& state);
[[nodiscard]] int weightByNumOfStone(int amount, int scarcestAmount);

[[nodiscard]] CostMap getCostOfStone(CurrencyType type, int count);
[[nodiscard]] bool canBuyStone(const UserGameData& state, CurrencyType type, int count);
/// Buys whole stones only.
bool buyStone(UserGameData& state, CurrencyType type, double count);

} // namespace logic
