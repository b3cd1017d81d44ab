#pragma once

#include "engine/base/Variant.h"

#include <string>

/// One member of an online group.
struct OnlineMember {
    /// A value outside this list is carried along unchanged.
    enum class Role : int { None, Member, Owner };

    bool operator==(const OnlineMember&) const = default;

    std::string id; ///< The identifier of the player's device.
    std::string name;
    Role role = Role::None;
    double join_time = 0; ///< Seconds since 1970.
};

namespace data {

[[nodiscard]] VariantMap convertOnlineMemberToMap(const OnlineMember& member);
/// False, with the member untouched, when a key is missing or of the wrong kind. Only the join time is optional.
[[nodiscard]] bool getOnlineMemberFromMap(const VariantMap& map, OnlineMember& member);

} // namespace data
