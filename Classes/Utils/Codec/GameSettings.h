#pragma once

#include <string>

/// The secrets and addresses of one installation. The host fills it before the game starts.
struct GameSettings {
    std::string savePassphrase = "pemvor580";
    std::string payloadPassphrase = "pranto_kiwelf";
    std::string requestSalt = "6f1c0b9e4a7d42c8b35e90d7a1f4c263";
    std::string serverUrl = "http://127.0.0.1:8470"; ///< Without a trailing "/".
    std::string adRewardHost = "rewards.velmar.example";
    std::string appInfoHost = "https://www.velmar.example";

    /// The settings in force.
    static GameSettings& current();
    /// The defaults, overridden by those MORROWKEEP_… variables that are set and not empty.
    [[nodiscard]] static GameSettings fromEnvironment();

    void setServerUrl(std::string url);
};
