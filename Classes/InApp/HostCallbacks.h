#pragma once

#include <optional>
#include <string>

/// What a host reports to the game. It may do so on any thread and at any time: each report reaches the store on the
/// main thread, in order, and not before the game has finished loading.
namespace host_callbacks {

void didBuyItem(std::optional<std::string> itemId);
void didFinishOperation(std::optional<std::string> itemId);
void didRestore(int item);
void addRewardPoint(int points);

/// Main thread only. Opening delivers the reports that waited.
void setOpen(bool open);

} // namespace host_callbacks
