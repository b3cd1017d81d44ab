#pragma once

#include "Game/Model/Online/OnlineMember.h"

#include <cstdint>
#include <vector>

/// An online group with its members.
struct OnlineGroup {
    bool operator==(const OnlineGroup&) const = default;

    std::string id; ///< Given by the server.
    std::string name;
    std::uint64_t version = 1;         ///< Counts the changes. It travels as a float, exact up to 9,999,999.
    std::vector<OnlineMember> members; ///< In the order in which they joined.
};

namespace data {

[[nodiscard]] VariantMap convertOnlineGroupToMap(const OnlineGroup& group);
/// False, with the group untouched, when a key is missing or of the wrong kind. The members are optional, and
/// those that cannot be read are left out.
[[nodiscard]] bool getOnlineGroupFromMap(const VariantMap& map, OnlineGroup& group);

/// Copies out the first member with exactly this id. False, with the output untouched, when there is none.
bool getOnlineMember(const OnlineGroup& group, OnlineMember& member, const std::string& id);

} // namespace data
