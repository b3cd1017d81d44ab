/*
 * Converts one group member to a map and back, for both the group's list and the player's own
 * record.
 */
#include "Game/Model/Online/OnlineMember.h"

#include "Game/Model/Online/RecordFields.h"

namespace data {

VariantMap convertOnlineMemberToMap(const OnlineMember& member) {
    return {
        {"id", member.id},
        {"name", member.name},
        {"role", static_cast<int>(member.role)},
        {"join_time", member.join_time},
    };
}

bool getOnlineMemberFromMap(const VariantMap& map, OnlineMember& member) {
    using record_fields::read;
    OnlineMember found;
    if (!read(map, "id", found.id) || !read(map, "name", found.name) || !read(map, "role", found.role))
        return false;
    // The result is dropped because a missing join time is no failure; the field then stays 0.
    read(map, "join_time", found.join_time);
    member = std::move(found);
    return true;
}

} // namespace data
