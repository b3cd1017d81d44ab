#pragma once

#include "engine/base/Variant.h"

#include <string>

/// One member's attack on the group's boss.
struct OnlineAttack {
    bool operator==(const OnlineAttack&) const = default;

    int boss_id = 1;
    std::string attack_member; ///< The attacker's OnlineMember::id.
    double start_time = 0;     ///< Seconds since 1970.
    double end_time = 0;       ///< When the battle lock ends, in seconds since 1970.
    double decrease_hp = 0;
    bool boss_defeated = false;
};

namespace data {

[[nodiscard]] VariantMap convertOnlineAttackTomap(const OnlineAttack& attack);
/// False, with the attack untouched, when a key is missing or of the wrong kind.
[[nodiscard]] bool getOnlineAttackFromMap(const VariantMap& map, OnlineAttack& attack);

} // namespace data
