#pragma once

#include "Game/Model/Online/OnlineMember.h"

#include <vector>

/// The player's own online identity.
struct OnlineData {
    bool operator==(const OnlineData&) const = default;

    OnlineMember player_info;
    std::string password;         ///< Sent with requests for the battle lock.
    std::vector<int> boss_reward; ///< The group bosses whose reward has been paid, oldest first.
};

namespace data {

[[nodiscard]] VariantMap convertOnlineDataToMap(const OnlineData& online);
/// False, with the record untouched, when a key is missing or of the wrong kind. A player entry that cannot be
/// read becomes an empty one.
[[nodiscard]] bool getOnlineDataFromMap(const VariantMap& map, OnlineData& online);

} // namespace data
