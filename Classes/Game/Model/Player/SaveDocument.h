#pragma once

#include "engine/base/Variant.h"

struct UserGameData;
struct UserItem;
struct UserSoldier;

namespace data {

/// Replaces the document's content with every saved member of the state.
void convertGameDataToMap(const UserGameData& state, VariantMap& document);

/// Fills the saved members of the state. An optional key that is absent or unusable leaves its member as it was.
/// False, with the state untouched, when a required key is missing or holds an unusable kind, at any depth.
[[nodiscard]] bool getGameDataFromMap(const VariantMap& document, UserGameData& state);

/// In the two readers an absent member reads as 0.
[[nodiscard]] VariantMap convertSoldierToMap(const UserSoldier& soldier);
[[nodiscard]] UserSoldier getSoldierFromMap(const VariantMap& map);
[[nodiscard]] VariantMap convertItemToMap(const UserItem& item);
[[nodiscard]] UserItem getItemFromMap(const VariantMap& map);

} // namespace data
