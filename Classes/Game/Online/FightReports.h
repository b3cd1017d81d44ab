#pragma once

#include "engine/base/Variant.h"

#include <optional>

struct OnlineBoss;

/// The stored player's share in the group's fights, as the fight reports of OnlineEvents.h.
///
/// A boss's history falls into rounds, each ended by a defeating attack; only the last boss has more than one.
/// A round holds a share for those who attacked in it, unless it was over before they joined. The share is worked out
/// from all rounds so far, so each further killing attack on the last boss halves it.
namespace online {

/// What became of a boss since the player last saw it. It is a win when the newer history, beyond the known one,
/// holds that boss's defeat, whatever has happened since.
[[nodiscard]] VariantMap reportSince(const OnlineBoss& known, const OnlineBoss& newer);

/// The oldest victory in the stored history whose share has not been paid. History and payments are both in the save,
/// so a share survives however the game is left.
[[nodiscard]] std::optional<VariantMap> findUnpaidVictory();

/// Seconds for which the boss's last attack still runs; 0 when it is over.
[[nodiscard]] double getFightRemainTime(const OnlineBoss& boss);

} // namespace online
