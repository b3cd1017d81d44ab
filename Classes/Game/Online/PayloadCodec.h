#pragma once

#include "Game/Model/Online/OnlineBoss.h"
#include "Game/Model/Online/OnlineData.h"
#include "Game/Model/Online/OnlineGroup.h"

/// Records travel as payloads: their JSON text, enciphered with the payload passphrase, in hexadecimal.
/// A decoder returns false, with the record untouched, for anything but a complete record.
namespace online {

[[nodiscard]] std::string getJSONStringFromOnlineBoss(const OnlineBoss& boss);
/// Also refuses a boss that this game's table lacks.
[[nodiscard]] bool getOnlineBossFromJSONString(const std::string& payload, OnlineBoss& boss);

[[nodiscard]] std::string getJSONStringFromGroupInfo(const OnlineGroup& group);
[[nodiscard]] bool getOnlineDataFromJSONString(const std::string& payload, OnlineGroup& group);

[[nodiscard]] std::string getJSONStringFromOnlineData(const OnlineData& data);
[[nodiscard]] bool getOnlineDataFromJSONString(const std::string& payload, OnlineData& data);

} // namespace online
