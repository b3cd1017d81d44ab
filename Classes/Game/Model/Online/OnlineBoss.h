#pragma once

#include "Game/Model/Online/OnlineAttack.h"

#include <cstdint>
#include <vector>

/// The state of a group's boss, before (bf_bt) and after (af_bt) the last battle.
struct OnlineBoss {
    /// A value outside this list is carried along unchanged.
    enum class Status : int { Alive = 1, Dead = 2 };

    /// The first group boss, unhurt. This reads ModelManager, and so loads it if nothing has yet.
    OnlineBoss();
    /// The given group boss, unhurt. An unknown one reports an assertion and has no hit points.
    explicit OnlineBoss(int bossId);
    bool operator==(const OnlineBoss&) const = default;

    int id = 1;
    Status bf_bt_stt = Status::Alive;
    Status af_bt_stt = Status::Alive;
    double bf_bt_hp = 0;
    double af_bt_hp = 0;
    int max_boss_level = 1;            ///< The highest boss that the group has reached.
    std::uint64_t version = 1;         ///< Counts the attacks. It travels as a float, exact up to 9,999,999.
    std::vector<OnlineAttack> history; ///< Oldest first.
};

namespace data {

[[nodiscard]] VariantMap convertOnlineBossToMap(const OnlineBoss& boss);
/// False, with the boss untouched, when a key is missing or of the wrong kind. The history is optional, and
/// attacks that cannot be read are left out.
[[nodiscard]] bool getOnlineBossFromMap(const VariantMap& map, OnlineBoss& boss);

/// "ALIVE", "DEAD", or "" for any other value.
[[nodiscard]] std::string getOnlineBossStringStatus(OnlineBoss::Status status);
/// Whether two states agree in all but their hit points and history.
[[nodiscard]] bool isOnlineBossSynced(const OnlineBoss& first, const OnlineBoss& second);
/// Copies out the latest attack. False, with the output untouched, when there has been none.
bool getOnlineLastAttack(const OnlineBoss& boss, OnlineAttack& attack);

} // namespace data
