#pragma once

#include <functional>

class GraphNode;
class NamedEvent;

/// Telling the world of the player's EXP. The host never says how that went, so a share counts as sent after a wait.
namespace sharing {

inline constexpr const char* kSentEvent = "twitter_msg_sent";

/// The player's EXP as the host takes it, at most the largest 64-bit integer.
[[nodiscard]] long long expForHost();

/// Opens the host's share screen. After the wait the callback runs and kSentEvent is posted, unless the screen has
/// left the scene by then.
void shareExp(GraphNode& screen, std::function<void()> afterWait = {});
[[nodiscard]] bool wasSent(const NamedEvent& event);

} // namespace sharing
