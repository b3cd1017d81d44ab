#pragma once

#include "Game/Model/Balance/ItemEffect.h"

struct UserGameData;
struct UserItem;

/// The shop items that the player owns. The EXP rules apply them, and remove them when their time is over.
namespace logic {

[[nodiscard]] bool haveItem(const UserGameData& state, int id);
[[nodiscard]] bool haveItemType(const UserGameData& state, ItemEffect::Type type);
/// Without such an item these two report an assertion and give an empty one.
[[nodiscard]] const UserItem& getItem(const UserGameData& state, int id);
[[nodiscard]] const UserItem& getItemType(const UserGameData& state, ItemEffect::Type type);

/// Not owned, and the wallet covers it.
[[nodiscard]] bool canBuyItem(const UserGameData& state, int id);
[[nodiscard]] bool canBuyItem(const UserGameData& state, const ItemEffect& record);
/// Whether no item of the kind is active. The price is not looked at.
[[nodiscard]] bool canBuyItemType(const UserGameData& state, ItemEffect::Type type);
/// Reports an assertion and changes nothing unless canBuyItem.
bool buyItem(UserGameData& state, int id);
bool buyItem(UserGameData& state, const ItemEffect& record);

/// An item that is already owned keeps its times. Always true.
bool addItem(UserGameData& state, const UserItem& item);
bool removeItem(UserGameData& state, int id);

} // namespace logic
