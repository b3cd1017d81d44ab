/*
 * Converts the player's own online record to a map and back, with the player nested as a map of
 * its own.
 */
#include "Game/Model/Online/OnlineData.h"

#include "Game/Model/Online/RecordFields.h"

namespace data {

VariantMap convertOnlineDataToMap(const OnlineData& online) {
    return {
        {"player_info", convertOnlineMemberToMap(online.player_info)},
        {"password", online.password},
        {"boss_reward", VariantList(online.boss_reward.begin(), online.boss_reward.end())},
    };
}

bool getOnlineDataFromMap(const VariantMap& map, OnlineData& online) {
    const Variant& player = valueAt(map, "player_info");
    const Variant& rewards = valueAt(map, "boss_reward");
    OnlineData found;
    if (!player.isMap() || !record_fields::read(map, "password", found.password) || !rewards.isList())
        return false;
    // A player map that the member reader rejects leaves the default, empty member in place. Only
    // an entry that is no map at all fails the read, in the test above.
    if (OnlineMember member; getOnlineMemberFromMap(player.map(), member))
        found.player_info = member;
    for (const Variant& bossId : rewards.list())
        found.boss_reward.push_back(bossId.toInt());
    online = std::move(found);
    return true;
}

} // namespace data
