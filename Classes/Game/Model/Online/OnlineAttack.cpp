/*
 * Converts one attack to a map of six keys and back; a boss's history is written and read through
 * this pair.
 */
#include "Game/Model/Online/OnlineAttack.h"

#include "Game/Model/Online/RecordFields.h"

namespace data {

VariantMap convertOnlineAttackTomap(const OnlineAttack& attack) {
    return {
        {"boss_id", attack.boss_id},   {"attack_member", attack.attack_member}, {"start_time", attack.start_time},
        {"end_time", attack.end_time}, {"decrease_hp", attack.decrease_hp},     {"boss_defeated", attack.boss_defeated},
    };
}

bool getOnlineAttackFromMap(const VariantMap& map, OnlineAttack& attack) {
    using record_fields::read;
    OnlineAttack found;
    // The chain stops at the first key that fails, which leaves `found` half filled. That is why
    // the fields go into a local and `attack` is assigned only after the whole chain has passed.
    const bool complete = read(map, "boss_id", found.boss_id) && read(map, "attack_member", found.attack_member) &&
                          read(map, "start_time", found.start_time) && read(map, "end_time", found.end_time) &&
                          read(map, "decrease_hp", found.decrease_hp) &&
                          read(map, "boss_defeated", found.boss_defeated);
    if (complete)
        attack = std::move(found);
    return complete;
}

} // namespace data
