/*
 * Converts a group to a map and back, handing its members one by one to the member converters, and
 * finds a member by id.
 */
#include "Game/Model/Online/OnlineGroup.h"

#include "Game/Model/Online/RecordFields.h"

#include <algorithm>

namespace data {

VariantMap convertOnlineGroupToMap(const OnlineGroup& group) {
    using namespace record_fields;
    return {
        {"id", group.id},
        {"name", group.name},
        {"version", writeVersion(group.version)},
        {"members", writeRecords(group.members, convertOnlineMemberToMap)},
    };
}

bool getOnlineGroupFromMap(const VariantMap& map, OnlineGroup& group) {
    using namespace record_fields;
    OnlineGroup found;
    if (!read(map, "id", found.id) || !read(map, "name", found.name) || !readVersion(map, "version", found.version))
        return false;
    // Reached only once id, name and version have passed, so a group without a usable member list
    // still loads, with no members.
    found.members = readRecords(valueAt(map, "members"), getOnlineMemberFromMap);
    group = std::move(found);
    return true;
}

bool getOnlineMember(const OnlineGroup& group, OnlineMember& member, const std::string& id) {
    // The search runs in list order, so if two entries share an id, the one that joined earlier is
    // found.
    const auto found = std::ranges::find(group.members, id, &OnlineMember::id);
    if (found == group.members.end())
        return false;
    member = *found;
    return true;
}

} // namespace data
